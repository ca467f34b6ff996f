#pragma once

#include "platform/net/UrlOpener.h"

namespace platform {

/// Hands the URL to xdg-open (or another program given by name or path) as a single argument, without a shell.
/// It does not wait for the program; a thread of its own reaps it.
class XdgUrlOpener : public UrlOpener {
public:
    explicit XdgUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

    bool open(const std::string& url) override;

private:
    std::string program_;
};

} // namespace platform
