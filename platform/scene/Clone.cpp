/*
 * Copies a subtree in two passes. `copyObject` walks the original, makes the objects and
 * components and records which copy belongs to which original; only then does `copyTree` copy the
 * fields, because a reference may point at something made later in the walk. The copy's root stays
 * inactive through both passes, and `clone` sets its flag as the last step.
 */
#include "platform/scene/Clone.h"

#include "platform/scene/SceneObject.h"

#include <typeinfo>
#include <unordered_map>

namespace platform {
namespace {

class TreeMap final : public CloneMap {
public:
    Tracked* map(Tracked* original) const override {
        const auto it = copies_.find(original);
        return it == copies_.end() ? original : it->second;
    }
    void add(const Tracked& original, Tracked& copy) { copies_[&original] = &copy; }

private:
    std::unordered_map<const Tracked*, Tracked*> copies_;
};

// Remembered in creation order for the second pass, which copies the fields.
struct ComponentPair {
    const Component* original;
    Component* copy;
};

struct Copying {
    const SceneObject* root;
    TreeMap map;
    std::vector<ComponentPair> pairs;
};

void copyObject(const SceneObject& original, SceneObject& copy, Copying& state) {
    state.map.add(original, copy);
    copy.setTag(original.tag());
    copy.setLayer(original.layer());
    copy.setLocalPosition(original.localPosition());
    copy.setLocalRotation(original.localRotation());
    copy.setLocalScale(original.localScale());
    for (const auto& c : original.components()) {
        if (!c->isAlive()) continue;
        const ClassInfo& info = c->classInfo();
        std::unique_ptr<Component> made = info.create ? info.create() : nullptr;
        const Component& source = *c;
        // The exact types must match. A subclass without its own declaration reports its base's
        // info, whose `create` would make a plain base component and lose the derived part.
        if (!made || typeid(*made.get()) != typeid(source))
            throw ContentError("cannot clone \"" + original.name() + "\": a component declared as " + info.name +
                               " has no class declaration of its own");
        // The new component has no object yet, so this only stores the flag and calls no hook.
        made->setEnabled(c->enabled());
        Component& added = copy.addComponent(std::move(made));
        state.map.add(*c, added);
        state.pairs.push_back({c.get(), &added});
    }
    for (std::size_t i = 0; i < original.childCount(); ++i) {
        const SceneObject& child = original.child(i);
        // A copy placed inside its own original is not copied again.
        if (!child.isAlive() || &child == state.root) continue;
        SceneObject& childCopy = SceneObject::create(child.name(), &copy);
        // A child can take its own flag before it is filled, as the inactive root above keeps it
        // inactive in the hierarchy.
        childCopy.setActive(child.activeSelf());
        copyObject(child, childCopy, state);
    }
}

} // namespace

namespace detail {

SceneObject& copyTree(const SceneObject& original, SceneObject* parent, Scene* scene, std::string rootName) {
    SceneObject& root = parent || !scene ? SceneObject::create(std::move(rootName), parent)
                                         : SceneObject::create(std::move(rootName), *scene);
    // Inactive before anything is added, so that no hook runs while the copy is incomplete.
    root.setActive(false);
    try {
        Copying state{&root, {}, {}};
        copyObject(original, root, state);
        for (const auto& [from, to] : state.pairs) from->classInfo().copyFields(*from, *to, state.map);
    } catch (...) {
        root.destroy();
        throw;
    }
    return root;
}

} // namespace detail

SceneObject& clone(SceneObject& original, SceneObject* parent) {
    SceneObject& copy = detail::copyTree(original, parent, nullptr, original.name() + "(Clone)");
    copy.setActive(original.activeSelf());
    return copy;
}

} // namespace platform
