#pragma once

#include "platform/storage/nrbf/NrbfValue.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct NrbfMember {
    NrbfName name;
    NrbfMemberType type;
    NrbfValue value;
};

/// One object: written as a class record. An empty library name marks a system class (one of the platform's
/// own libraries). A value type (struct or enum) is written inline where it is used, never shared.
class NrbfObject {
public:
    NrbfName className;
    NrbfName moduleName;
    std::vector<NrbfMember> members;
    bool isValueType = false;

    static std::shared_ptr<NrbfObject> make(std::string className, std::string moduleName = {});

    NrbfObject& add(std::string name, NrbfMemberType type, NrbfValue value);
    /// Adds a member declared as its value's own type (a null value needs the form above).
    NrbfObject& add(std::string name, NrbfValue value);
    const NrbfMember* find(std::string_view name) const;
    /// The member's value, or null when there is no such member.
    const NrbfValue& get(std::string_view name) const;
};

} // namespace platform
