/*
 * Keeps the object tree and runs component hooks as objects are created, switched, moved and
 * destroyed. Creating, switching and reparenting end in updateActivation, which works out the
 * hierarchy state and carries it through components, then children. Hooks may alter the tree, so
 * the loops that run them walk weak snapshots. An object is owned by its parent's children or its
 * scene's roots, and detach takes it out of that list before a move or a deferred free.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

// An exception from a hook is reported and goes no further, so the tree change that called the
// hook still completes.
template <class F>
void guarded(const char* hook, Component& component, F&& call) {
    try {
        call();
    } catch (...) { Engine::reportHookError(hook, &component, std::current_exception()); }
}

// Hooks may add components and reallocate the vector being walked. Weak refs survive that, and
// read as null once their target is destroyed.
std::vector<Ref<Component>> snapshot(std::span<const std::unique_ptr<Component>> components) {
    std::vector<Ref<Component>> refs;
    refs.reserve(components.size());
    for (auto& c : components) refs.emplace_back(c.get());
    return refs;
}

std::vector<Ref<SceneObject>> snapshot(const std::vector<std::unique_ptr<SceneObject>>& children) {
    std::vector<Ref<SceneObject>> refs;
    refs.reserve(children.size());
    for (auto& c : children) refs.emplace_back(c.get());
    return refs;
}

} // namespace

SceneObject& SceneObject::create(std::string name, SceneObject* parent) {
    if (!parent) {
        Engine& engine = Engine::current();
        return create(std::move(name), engine.building_ ? *engine.building_ : engine.activeScene());
    }
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject& object = *owned;
    object.parent_ = parent;
    object.scene_ = parent->scene_;
    parent->children_.push_back(std::move(owned));
    // The object starts with activeInHierarchy_ false and takes its parent's state here; under an
    // inactive parent it stays false.
    object.updateActivation(parent->activeInHierarchy_);
    return object;
}

SceneObject& SceneObject::create(std::string name, Scene& scene) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject& object = *owned;
    object.scene_ = &scene;
    scene.roots_.push_back(std::move(owned));
    object.updateActivation(true);
    return object;
}

namespace {
// Raw pointers shared by all scenes; the destructor removes a queued object so that none dangles.
// transformQueued_ is true exactly while an object is listed, which keeps entries unique.
std::vector<SceneObject*> writtenTransforms;
} // namespace

SceneObject::~SceneObject() {
    if (transformQueued_) std::erase(writtenTransforms, this);
}

void SceneObject::queueWrittenTransform() {
    transformQueued_ = true;
    writtenTransforms.push_back(this);
}

std::vector<SceneObject*> SceneObject::takeWrittenTransforms() {
    auto written = std::exchange(writtenTransforms, {});
    for (SceneObject* o : written) o->transformQueued_ = false;
    return written;
}

void SceneObject::setActive(bool active) {
    if (!isAlive() || activeSelf_ == active) return;
    activeSelf_ = active;
    updateActivation(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::updateActivation(bool parentActive) {
    const bool active = parentActive && activeSelf_;
    // Unchanged state ends the walk: a child whose own flag is off stays inactive when its parent
    // activates, and its subtree is not touched.
    if (active == activeInHierarchy_ || !isAlive()) return;
    activeInHierarchy_ = active;
    for (auto& ref : snapshot(components_)) {
        Component* c = ref.get();
        if (!c || !isAlive() || activeInHierarchy_ != active) return;
        if (active)
            activateComponent(*c);
        else {
            deactivateComponent(*c);
            Engine::current().stopRoutinesOf(*c);
        }
    }
    for (auto& ref : snapshot(children_)) {
        // A hook that switched this object again has already run a nested pass over the children,
        // so this outdated pass stops.
        if (!isAlive() || activeInHierarchy_ != active) return;
        if (SceneObject* child = ref.get()) child->updateActivation(active);
    }
}

// Runs onCreated once, even for a disabled component, then goes live if enabled. awoken_ and live_
// are set before their hooks, so a nested call cannot repeat them.
void SceneObject::activateComponent(Component& c) {
    if (!c.isAlive()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        guarded("onCreated", c, [&] { c.onCreated(); });
    }
    // onCreated may have destroyed or disabled the component, or deactivated its object, so
    // everything is checked again.
    if (!c.isAlive() || !c.enabled_ || c.live_ || !activeInHierarchy_) return;
    c.live_ = true;
    Engine::current().enlist(c);
    guarded("onEnabled", c, [&] { c.onEnabled(); });
    if (c.isAlive() && c.live_ && !c.started_) Engine::current().queueStart(c);
}

void SceneObject::deactivateComponent(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    guarded("onDisabled", c, [&] { c.onDisabled(); });
}

Affine SceneObject::localToWorld() const {
    Affine m = localMatrix();
    // Ancestors multiply from the left, nearest first, giving root * ... * parent * local.
    for (const SceneObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

void SceneObject::setPosition(Vec2 world) {
    // With an unrotated, unscaled parent at (10, 0), world (12, 0) is stored as local (2, 0).
    localPosition_ = parent_ ? parent_->worldToLocal().apply(world) : world;
    markTransformWritten();
}

float SceneObject::rotation() const {
    float r = localRotation_;
    // Angles are summed without wrapping: 270 under a parent at 180 reads as 450.
    for (const SceneObject* p = parent_; p; p = p->parent_) r += p->localRotation_;
    return r;
}

void SceneObject::setRotation(float degrees) {
    localRotation_ = degrees - (parent_ ? parent_->rotation() : 0.f);
    markTransformWritten();
}

Vec2 SceneObject::lossyScale() const {
    Vec2 s = localScale_;
    for (const SceneObject* p = parent_; p; p = p->parent_) s = s.scaled(p->localScale_);
    return s;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPlacement) {
    if (!isAlive() || parent == parent_) return;
    // Moving an object under itself or a descendant would form an ownership cycle cut off from
    // every scene.
    if (parent && (parent == this || parent->isChildOf(*this))) return;
    // World values must be read while the old parent is still linked.
    const Vec2 worldPosition = position();
    const float worldRotation = rotation();
    const Vec2 worldScale = lossyScale();
    Scene* scene = parent ? parent->scene_ : scene_;
    // Must precede the changes to parent_ and scene_, which detach uses to find the owning list.
    auto owned = detach();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        parent_ = nullptr;
        scene->roots_.push_back(std::move(owned));
    }
    scene_ = scene;
    markTransformWritten();
    for (auto& child : children_)
        child->visit(true, [&](const SceneObject& o) {
            const_cast<SceneObject&>(o).scene_ = scene;
            return true;
        });
    if (keepWorldPlacement) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        const Vec2 parentScale = parent_ ? parent_->lossyScale() : Vec2{1, 1};
        // World scale 6 under parent scale 2 becomes local 3. A zero parent scale cannot be
        // divided out, so the world value is stored as it is.
        localScale_ = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y};
    }
    // Comes last so that hooks see the new parent, scene and placement.
    updateActivation(parent_ ? parent_->activeInHierarchy_ : true);
}

// Leaves parent_ and scene_ unchanged. The caller must keep the returned pointer, since dropping
// it frees the object.
std::unique_ptr<SceneObject> SceneObject::detach() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& o) { return o.get() == this; });
    std::unique_ptr<SceneObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

std::size_t SceneObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void SceneObject::setSiblingIndex(std::size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const std::size_t from = siblingIndex();
    // The index is the final position: in A, B, C, moving A to 2 gives B, C, A, and 9 is clamped
    // to 2.
    index = std::min(index, list.size() - 1);
    auto owned = std::move(list[from]);
    list.erase(list.begin() + std::ptrdiff_t(from));
    list.insert(list.begin() + std::ptrdiff_t(index), std::move(owned));
}

SceneObject* SceneObject::findChild(std::string_view path) const {
    const auto slash = path.find('/');
    const auto head = path.substr(0, slash);
    for (auto& child : children_) {
        if (!child->isAlive() || child->name_ != head) continue;
        if (slash == std::string_view::npos) return child.get();
        if (auto* found = child->findChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// A match deep under the first child wins over a direct child that comes later.
SceneObject* SceneObject::findDescendant(std::string_view name) const {
    for (auto& child : children_) {
        if (!child->isAlive()) continue;
        if (child->name_ == name) return child.get();
        if (auto* found = child->findDescendant(name)) return found;
    }
    return nullptr;
}

bool SceneObject::isChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

Scene& SceneObject::scene() const { return *scene_; }

Component& SceneObject::addComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    // On an inactive object onCreated waits until the object is first activated.
    if (activeInHierarchy_) activateComponent(c);
    return c;
}

Component* SceneObject::addComponentByClassName(std::string_view className) {
    const ClassInfo* info = ClassRegistry::shared().find(className);
    // A registered class without a create function also gives null.
    if (!info || !info->create) return nullptr;
    return &addComponent(info->create());
}

void SceneObject::destroy() {
    if (!isAlive()) return;
    if (activeInHierarchy_) {
        // Disable hooks first, across the subtree, then destroy hooks.
        activeSelf_ = false;
        updateActivation(false);
    }
    destroyTree();
    if (!isAlive()) {
        auto owned = detach();
        // The engine takes ownership instead of freeing now, because a hook of this very object
        // may be the caller.
        Engine::current().queueFree(std::move(owned));
    }
}

void SceneObject::destroyTree() {
    for (auto& ref : snapshot(components_)) {
        Component* c = ref.get();
        if (!c) continue;
        Engine::current().stopRoutinesOf(*c);
        // onDestroyed is paired with onCreated, so a component that was never activated gets
        // neither. It is marked dead afterwards, so refs to it still work inside its own hook.
        if (c->awoken_) guarded("onDestroyed", *c, [&] { c->onDestroyed(); });
        c->markDead();
    }
    // Children follow, so their onDestroyed hooks already see this object as destroyed. They stay
    // in children_ and are freed with it.
    markDead();
    for (auto& ref : snapshot(children_))
        if (SceneObject* child = ref.get()) child->destroyTree();
}

void SceneObject::keepAcrossScenes() {
    if (!isAlive() || parent_) return;
    Scene& kept = Engine::current().keptScene();
    if (scene_ == &kept) return;
    auto owned = detach();
    kept.roots_.push_back(std::move(owned));
    // The walk starts at this object and includes inactive ones, so the whole subtree names the
    // kept scene. Active state is unchanged and no hooks run.
    visit(true, [&](const SceneObject& o) {
        const_cast<SceneObject&>(o).scene_ = &kept;
        return true;
    });
}

} // namespace platform
