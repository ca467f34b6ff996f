#pragma once

#include "platform/ui/Button.h"

#include <string>

/// The OK button of the update dialog. Its click list is replaced by one call that opens the store link, so
/// that the dialog stays open (the game cannot go on) and every click opens the link once. Only an http or
/// https link is opened, without a shell; any other opens nothing.
class UpdateDialogLink {
public:
    static void bindOkButton(platform::Button& ok, std::string storeLink);
    static bool openStoreLink(const std::string& storeLink);
};
