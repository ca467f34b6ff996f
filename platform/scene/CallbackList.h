#pragma once

#include "platform/scene/SceneObject.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// A replaceable list of calls: handlers that content binds by name on a target component, and functions
/// added by code. Invoking walks a copy, so a call may change the list, hide its panel or destroy its target.
class CallbackList {
public:
    void add(std::function<void()> call) { entries_.push_back({{}, nullptr, std::move(call)}); }
    void addHandler(Component& target, const HandlerInfo& handler) { entries_.push_back({&target, &handler, {}}); }
    /// Replaces every entry with one call.
    void set(std::function<void()> call) {
        entries_.clear();
        add(std::move(call));
    }
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    void invoke() const;

    /// Binds "path#handler" (path from the owner's object: ".", "..", "a/b", "/"); the handler is the first of
    /// that name among the target object's components.
    void bind(std::string_view text, FieldReader& reader, Component& owner);
    void copyFrom(const CallbackList& other, const CloneMap& map);

private:
    struct Entry {
        Ref<Component> target;
        const HandlerInfo* handler;
        std::function<void()> call;
    };
    std::vector<Entry> entries_;
};

template <>
struct FieldTraits<CallbackList> {
    static void parse(CallbackList& value, std::string_view text, FieldReader& reader, Component& owner) {
        value.bind(text, reader, owner);
    }
    static void copy(const CallbackList& from, CallbackList& to, const CloneMap& map) { to.copyFrom(from, map); }
};

} // namespace platform
