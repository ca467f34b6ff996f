#pragma once

#include <string>

namespace platform {

/// A source of globally unique ids in their usual text form, "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in lower case.
class GuidSource {
public:
    virtual ~GuidSource() = default;

    virtual std::string next() = 0;
};

} // namespace platform
