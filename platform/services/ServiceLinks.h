#pragma once

#include "platform/net/UrlOpener.h"

#include <memory>
#include <string_view>

namespace platform {

/// Links from settings or from the backend are opened only through this: a link that is not set opens nothing,
/// and only http and https links reach the browser, handed over without a shell.
class ServiceLinks {
public:
    static bool isWebLink(std::string_view url);
    /// False, and nothing opened, for an empty or refused link.
    static bool openWebLink(std::string_view url);

    /// The opener in use: the desktop's browser launcher unless a test replaced it. Null puts it back.
    static void setOpener(std::shared_ptr<UrlOpener> opener);
    static UrlOpener& opener();
};

} // namespace platform
