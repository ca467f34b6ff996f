#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

#include <string>

namespace platform {
class Label;
class UISprite;
} // namespace platform

/// Explains a screen: a title, a message and an icon; destroyed when it closes.
class InfoDialogAction : public TulvoPanel {
    MULVER_COMPONENT(InfoDialogAction, TulvoPanel)
public:
    static void describe(platform::Describe<InfoDialogAction>& d);

    /// Messages of fewer characters (not bytes: the texts are UTF-8) get blank lines below them, so that the frame
    /// keeps its size in every language.
    static constexpr std::size_t SHORT_MESSAGE = 150;

    platform::Ref<platform::Label> tvMessage;
    platform::Ref<platform::Label> tvName;
    platform::Ref<platform::UISprite> icoSprite;

    static InfoDialogAction* create();
    /// Texts as given (already localized); the icon by sprite name.
    InfoDialogAction* onShowAs(const std::string& message, const std::string& name, const std::string& textureName);
    void showInfoMessage(const std::string& message, const std::string& name, const std::string& textureName);
};
