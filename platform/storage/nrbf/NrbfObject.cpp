/*
 * Builds class records member by member and looks members up by name; adding keeps insertion order
 * and duplicate names, and lookup returns the first match.
 */
#include "platform/storage/nrbf/NrbfObject.h"

namespace platform {

std::shared_ptr<NrbfObject> NrbfObject::make(std::string className, std::string moduleName) {
    auto object = std::make_shared<NrbfObject>();
    object->className = NrbfName(std::move(className));
    object->moduleName = NrbfName(std::move(moduleName));
    return object;
}

NrbfObject& NrbfObject::add(std::string name, NrbfMemberType type, NrbfValue value) {
    members.push_back({NrbfName(std::move(name)), std::move(type), std::move(value)});
    return *this;
}

NrbfObject& NrbfObject::add(std::string name, NrbfValue value) {
    // The type has to be taken before the value is moved away in the next line.
    NrbfMemberType type = NrbfMemberType::forValue(value);
    return add(std::move(name), std::move(type), std::move(value));
}

// The pointer leads into members, so a later add() can invalidate it.
const NrbfMember* NrbfObject::find(std::string_view name) const {
    for (const NrbfMember& member : members)
        if (member.name == name) return &member;
    return nullptr;
}

const NrbfValue& NrbfObject::get(std::string_view name) const {
    static const NrbfValue null;
    const NrbfMember* member = find(name);
    return member ? member->value : null;
}

} // namespace platform
