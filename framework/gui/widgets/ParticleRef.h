#pragma once

#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/FieldTraits.h"

#include <string>

/// A weak reference to a particle system. The system's `lifetime` setting hides the tracked lifetime that a
/// plain `Ref` reads, so this one holds the system as the drawable it also is.
class ParticleRef {
public:
    ParticleRef() = default;
    ParticleRef(platform::ParticleSystem* system) : ref_(static_cast<platform::Drawable*>(system)) {}

    platform::ParticleSystem* get() const { return static_cast<platform::ParticleSystem*>(ref_.get()); }
    explicit operator bool() const { return get() != nullptr; }
    platform::ParticleSystem* operator->() const {
        if (auto* system = get()) return system;
        throw platform::NullReferenceError("null reference to a particle system");
    }

private:
    platform::Ref<platform::Drawable> ref_;
};

/// Content names the system's object by path, as for any component reference.
template <>
struct platform::FieldTraits<ParticleRef> {
    static void parse(ParticleRef& value, std::string_view text, FieldReader& reader, Component& owner) {
        std::string path(fields::trim(text));
        value = {};
        if (path.empty() || path == "null") return;
        auto ownerRef = Ref<Component>(&owner);
        auto where = reader.where();
        reader.later([&value, path, ownerRef, where, &reader] {
            SceneObject* target = reader.resolve(ownerRef->object(), path);
            if (!target) throw ContentError(where + ": no object at path \"" + path + "\"");
            auto* system = target->get<ParticleSystem>();
            if (!system) throw ContentError(where + ": \"" + path + "\" has no particle system");
            value = ParticleRef(system);
        });
    }
    static void copy(const ParticleRef& from, ParticleRef& to, const CloneMap& map) {
        auto* original = from.get();
        to = ParticleRef(original ? map.mapped<ParticleSystem>(original) : nullptr);
    }
};
