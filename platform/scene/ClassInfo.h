#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

#include <charconv>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

class Component;
class SceneObject;

/// A content error: unknown class, field, handler, asset or key, or a bad value. The text names file and line.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& what) : std::runtime_error(what) {}
};

/// What a field parser may ask of the loader that reads content.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    /// "file.xml:12", for error texts.
    virtual std::string where() const = 0;
    /// Runs `step` once the whole tree exists, for references to objects that may come later in the file.
    virtual void later(std::function<void()> step) = 0;
    /// Resolves a path from `from`: "." itself, ".." its parent, "a/b" descendants, "/" the tree's root.
    virtual SceneObject* resolve(SceneObject& from, std::string_view path) const = 0;
    [[noreturn]] void fail(std::string_view message) const {
        throw ContentError(where() + ": " + std::string(message));
    }
};

/// Maps originals to their copies while a subtree is cloned; anything outside the subtree maps to itself.
class CloneMap {
public:
    virtual ~CloneMap() = default;
    virtual Tracked* map(Tracked* original) const = 0;
    template <class T>
    T* mapped(T* original) const {
        return dynamic_cast<T*>(map(original));
    }
};

/// How content text becomes a field value and how a clone copies it. Specialise for new field types.
template <class V, class Enable = void>
struct FieldTraits;

struct FieldInfo {
    std::string name;
    std::function<void(Component&, std::string_view text, FieldReader&)> parse;
    std::function<void(const Component& from, Component& to, const CloneMap&)> copy;
};

struct HandlerInfo {
    std::string name;
    std::function<void(Component&)> call;
};

/// What content may know of one component class: its name, base, fields and handlers.
class ClassInfo {
public:
    std::string name;
    const ClassInfo* base = nullptr;
    /// Lower runs earlier in each frame stage; the default is 0.
    int executionOrder = 0;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;

    const FieldInfo* findField(std::string_view fieldName) const;
    const HandlerInfo* findHandler(std::string_view handlerName) const;
    bool isA(const ClassInfo& other) const;
    /// Copies every declared field, the bases' first.
    void copyFields(const Component& from, Component& to, const CloneMap& map) const;
};

/// Every component class by name, in registration order.
class ClassRegistry {
public:
    static ClassRegistry& shared();
    void add(const ClassInfo& info);
    const ClassInfo* find(std::string_view name) const;
    const std::vector<const ClassInfo*>& all() const { return classes_; }

private:
    std::vector<const ClassInfo*> classes_;
};

/// The builder a component's static `describe` fills.
template <class T>
class Describe {
public:
    explicit Describe(ClassInfo& info) : info_(info) {}

    template <class V>
    Describe& field(std::string name, V T::*member) {
        info_.fields.push_back(FieldInfo{std::move(name),
                                         [member](Component& c, std::string_view text, FieldReader& reader) {
                                             FieldTraits<V>::parse(static_cast<T&>(c).*member, text, reader, c);
                                         },
                                         [member](const Component& from, Component& to, const CloneMap& map) {
                                             FieldTraits<V>::copy(static_cast<const T&>(from).*member,
                                                                  static_cast<T&>(to).*member, map);
                                         }});
        return *this;
    }

    Describe& handler(std::string name, void (T::*method)()) {
        info_.handlers.push_back(
            HandlerInfo{std::move(name), [method](Component& c) { (static_cast<T&>(c).*method)(); }});
        return *this;
    }

    Describe& order(int executionOrder) {
        info_.executionOrder = executionOrder;
        return *this;
    }

private:
    ClassInfo& info_;
};

template <class T>
const ClassInfo& buildClassInfo(const char* name, const ClassInfo* base) {
    static ClassInfo info = [&] {
        ClassInfo built;
        built.name = name;
        built.base = base;
        if (base) built.executionOrder = base->executionOrder;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            built.create = [] { return std::unique_ptr<Component>(new T()); };
        Describe<T> describe(built);
        if constexpr (requires { T::describe(describe); }) T::describe(describe);
        return built;
    }();
    return info;
}

namespace detail {
struct ClassRegistrar {
    explicit ClassRegistrar(const ClassInfo& info) { ClassRegistry::shared().add(info); }
};
} // namespace detail

} // namespace platform

/// Declares a component class to content. Put it first in the class body; give the class an optional
/// `static void describe(platform::Describe<Class>&)` for its fields and handlers.
#define MULVER_COMPONENT(Class, Base)                                                                                  \
public:                                                                                                                \
    using BaseClass = Base;                                                                                            \
    static const ::platform::ClassInfo& staticClassInfo();                                                             \
    const ::platform::ClassInfo& classInfo() const override { return staticClassInfo(); }                              \
                                                                                                                       \
private:

/// Registers a component class by name; put it in the class's source file.
#define MULVER_REGISTER_COMPONENT(Class)                                                                               \
    const ::platform::ClassInfo& Class::staticClassInfo() {                                                            \
        return ::platform::buildClassInfo<Class>(#Class, &BaseClass::staticClassInfo());                               \
    }                                                                                                                  \
    static const ::platform::detail::ClassRegistrar mulverRegistrar_##Class(Class::staticClassInfo());
