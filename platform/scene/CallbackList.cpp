/*
 * Turns handler text into calls on components. bind() splits the text and reserves an entry per
 * item at once, but leaves finding the target to a callback handed to the reader. invoke() runs
 * the entries in order, and copyFrom() points them at the cloned components.
 */
#include "platform/scene/CallbackList.h"

#include "platform/scene/Engine.h"

namespace platform {

void CallbackList::invoke() const {
    // Looping over a copy lets a handler change this list while it runs; the change shows at the
    // next invoke().
    const auto calls = entries_;
    for (const auto& entry : calls) {
        if (entry.call) {
            entry.call();
        } else if (Component* target = entry.target.get()) {
            entry.handler->call(*target);
        }
    }
}

void CallbackList::bind(std::string_view text, FieldReader& reader, Component& owner) {
    entries_.clear();
    for (auto item : fields::split(text)) {
        const auto hash = item.find('#');
        if (hash == std::string_view::npos) reader.fail("a handler is \"path#name\": \"" + std::string(item) + "\"");
        std::string path(fields::trim(item.substr(0, hash)));
        std::string name(fields::trim(item.substr(hash + 1)));
        // The callback keeps an index because later push_back calls may move the entries: for two
        // items the slots are 0 and 1.
        const std::size_t slot = entries_.size();
        entries_.push_back({{}, nullptr, {}});
        auto ownerRef = Ref<Component>(&owner);
        auto where = reader.where();
        reader.later([this, slot, path, name, ownerRef, where, &reader] {
            SceneObject* target = reader.resolve(ownerRef->object(), path.empty() ? "." : path);
            if (!target) throw ContentError(where + ": no object at path \"" + path + "\"");
            for (auto& c : target->components()) {
                // The first component with a handler of that name wins, in the object's component
                // order.
                if (const HandlerInfo* handler = c->classInfo().findHandler(name)) {
                    entries_[slot] = {c.get(), handler, {}};
                    return;
                }
            }
            throw ContentError(where + ": no handler \"" + name + "\" on \"" + target->name() + "\"");
        });
    }
}

void CallbackList::copyFrom(const CallbackList& other, const CloneMap& map) {
    entries_.clear();
    for (const auto& entry : other.entries_) {
        Component* target = entry.target.get();
        // A null target stays null, so invoke() skips the copied entry unless it holds a direct
        // call.
        entries_.push_back({target ? map.mapped<Component>(target) : nullptr, entry.handler, entry.call});
    }
}

} // namespace platform
