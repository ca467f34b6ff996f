#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Opens a link in the user's browser or mail program.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    /// False when the URL is refused or could not be handed over.
    virtual bool open(const std::string& url) = 0;

    /// Only http, https and mailto links are opened, and none with control characters or blanks.
    static bool isAllowed(std::string_view url);
};

} // namespace platform
