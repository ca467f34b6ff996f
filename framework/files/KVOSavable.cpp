/*
 * Turns savable objects into stream records and back by walking from the object's class up through
 * its bases, using the field lists that `describeSave` fills in.
 */
#include "framework/files/KVOSavable.h"

// Built at first use, because classes register during static initialisation, whose order across
// source files is not fixed.
std::set<std::string, std::less<>>& kvoSavableClassNames() {
    static std::set<std::string, std::less<>> names;
    return names;
}

const KVOSavableInfo& KVOSavable::staticSavableInfo() { return buildSavableInfo<KVOSavable>("KVOSavable", nullptr); }

// Exists for its initialiser, which registers the class name at start-up.
static const KVOSavableInfo& mulverSavable_KVOSavable = KVOSavable::staticSavableInfo();

void KVOSavable::describeSave(KVOSaveFields<KVOSavable>& fields) {
    fields.field("apiSaveVersion", &KVOSavable::apiSaveVersion)
        .field("apiTranslationVersion", &KVOSavable::apiTranslationVersion)
        .field("saveVersion", &KVOSavable::saveVersion)
        .field("saveSync", &KVOSavable::saveSync);
}

std::shared_ptr<platform::NrbfObject> KVOSavableInfo::toRecord(const KVOSavable& object) const {
    auto record = platform::NrbfObject::make(className, std::string(kvoSavableLibrary));
    for (const KVOSavableInfo* level = this; level; level = level->base) {
        // For a class `Slot` directly on this base, its own "coins" stays "coins" while the
        // inherited counter becomes "KVOSavable+saveSync". `fromRecord` has to build the same
        // names.
        const std::string prefix = level == this ? std::string() : level->className + "+";
        for (const KVOSaveField& field : level->fields) field.write(object, *record, prefix + field.name);
    }
    return record;
}

bool KVOSavableInfo::fromRecord(const platform::NrbfObject& record, KVOSavable& object) const {
    for (const KVOSavableInfo* level = this; level; level = level->base) {
        const std::string prefix = level == this ? std::string() : level->className + "+";
        for (const KVOSaveField& field : level->fields) {
            const platform::NrbfMember* member = record.find(prefix + field.name);
            if (member && !field.read(member->value, object)) return false;
        }
    }
    return true;
}
