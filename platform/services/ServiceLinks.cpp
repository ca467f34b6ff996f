/*
 * Checks a link's scheme and hands accepted links to one process-wide opener, made on first use. A
 * link passes only if both the prefix test here and UrlOpener::isAllowed accept it, and a refused
 * link never causes an opener to be made.
 */
#include "platform/services/ServiceLinks.h"

#include "platform/core/Log.h"
#include "platform/net/XdgUrlOpener.h"

#include <cctype>
#include <string>

namespace platform {
namespace {

std::shared_ptr<UrlOpener>& installed() {
    static std::shared_ptr<UrlOpener> opener;
    return opener;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

} // namespace

bool ServiceLinks::isWebLink(std::string_view url) {
    const bool web = startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
    return web && UrlOpener::isAllowed(url);
}

bool ServiceLinks::openWebLink(std::string_view url) {
    // Tested first so that an unset link returns without the warning below.
    if (url.empty()) return false;
    if (!isWebLink(url)) {
        logWarning("A link that is not a web address was not opened");
        return false;
    }
    return opener().open(std::string(url));
}

void ServiceLinks::setOpener(std::shared_ptr<UrlOpener> opener) { installed() = std::move(opener); }

UrlOpener& ServiceLinks::opener() {
    if (!installed()) installed() = std::make_shared<XdgUrlOpener>();
    return *installed();
}

} // namespace platform
