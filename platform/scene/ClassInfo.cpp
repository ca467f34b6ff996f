/*
 * Answers lookups about component classes. Fields, handlers and class identity are found by
 * walking the `base` chain from the class itself upwards, so a derived declaration hides a base's
 * of the same name. The registry stores pointers to the infos it is given and searches them one by
 * one.
 */
#include "platform/scene/ClassInfo.h"

#include "platform/core/Log.h"

namespace platform {

const FieldInfo* ClassInfo::findField(std::string_view fieldName) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (const auto& f : c->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const HandlerInfo* ClassInfo::findHandler(std::string_view handlerName) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (const auto& h : c->handlers)
            if (h.name == handlerName) return &h;
    return nullptr;
}

bool ClassInfo::isA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base)
        if (c == &other) return true;
    return false;
}

void ClassInfo::copyFields(const Component& from, Component& to, const CloneMap& map) const {
    if (base) base->copyFields(from, to, map);
    for (const auto& f : fields) f.copy(from, to, map);
}

ClassRegistry& ClassRegistry::shared() {
    // Constructed on first use, so registrars that run during static initialisation can add to it
    // whatever order the source files start in.
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::add(const ClassInfo& info) {
    // The first class of a name stays; a second one is logged and dropped.
    if (find(info.name)) {
        logError("component class registered twice: " + info.name);
        return;
    }
    classes_.push_back(&info);
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    for (const ClassInfo* c : classes_)
        if (c->name == name) return c;
    return nullptr;
}

} // namespace platform
