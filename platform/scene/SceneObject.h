#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Scene;

/// A node of a scene: name, tag, layer, an own active flag, a 2-D transform, children and components.
/// A scene owns its root objects; an object owns its children and its components.
class SceneObject final : public Tracked {
public:
    /// Creates an active object under `parent`, or as a root of the active scene (of the scene being built,
    /// while a scene builder runs).
    static SceneObject& create(std::string name, SceneObject* parent = nullptr);
    /// Creates an active root object of `scene`.
    static SceneObject& create(std::string name, Scene& scene);
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activating runs the create and enable hooks of what becomes active; deactivating runs disable hooks
    /// and ends the routines hosted below.
    void setActive(bool active);

    Vec2 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec2 position) {
        localPosition_ = position;
        markTransformWritten();
    }
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) {
        localRotation_ = degrees;
        markTransformWritten();
    }
    Vec2 localScale() const { return localScale_; }
    void setLocalScale(Vec2 scale) {
        localScale_ = scale;
        markTransformWritten();
    }
    /// Asks that writes of this object's transform or parent be queued for `takeWrittenTransforms`: a reader that
    /// follows a few objects among thousands learns which were written instead of comparing them all.
    void watchTransform() { transformWatched_ = true; }
    bool transformWatched() const { return transformWatched_; }
    /// The watched objects whose transforms or parents have been written since the last call, each once, in the
    /// order of their first write. An object destroyed meanwhile leaves the queue when it is freed.
    static std::vector<SceneObject*> takeWrittenTransforms();

    Affine localMatrix() const { return Affine::trs(localPosition_, localRotation_, localScale_); }
    Affine localToWorld() const;
    Affine worldToLocal() const { return localToWorld().inverse(); }
    Vec2 position() const { return localToWorld().apply({}); }
    void setPosition(Vec2 world);
    float rotation() const;
    void setRotation(float degrees);
    /// The world scale, ignoring rotation and shear.
    Vec2 lossyScale() const;
    Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return worldToLocal().apply(world); }

    SceneObject* parent() const { return parent_; }
    /// Moves this object under `parent` (null: a root of its scene), keeping its world placement or its local one.
    void setParent(SceneObject* parent, bool keepWorldPlacement = true);
    std::size_t childCount() const { return children_.size(); }
    SceneObject& child(std::size_t index) const { return *children_.at(index); }
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    /// A direct child by name, or a descendant by "a/b/c"; destroyed objects are skipped.
    SceneObject* findChild(std::string_view path) const;
    /// The first descendant of that name, depth first.
    SceneObject* findDescendant(std::string_view name) const;
    bool isChildOf(const SceneObject& ancestor) const;
    Scene& scene() const;

    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& addComponent(std::unique_ptr<Component> component);
    /// Adds a component of a registered class; null when no class has that name.
    Component* addComponentByClassName(std::string_view className);

    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (c->isAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> found;
        for (auto& c : components_)
            if (c->isAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    /// This object's component, or else the first of its descendants', depth first.
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visit(includeInactive, [&](const SceneObject& o) {
            if (!found) found = o.get<T>();
            return !found;
        });
        return found;
    }
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        visit(includeInactive, [&](const SceneObject& o) {
            for (T* t : o.getAll<T>()) found.push_back(t);
            return true;
        });
        return found;
    }
    template <class T>
    T* getInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->get<T>()) return t;
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    /// Destroys this object and everything below it: null to every `Ref` at once, freed at the end of the frame.
    void destroy();
    /// Keeps this root object when a scene is loaded in single mode.
    void keepAcrossScenes();

    /// Calls `step` on this object and its descendants, depth first, while it returns true.
    /// Inactive subtrees are skipped unless `includeInactive`.
    template <class F>
    bool visit(bool includeInactive, F&& step) const {
        if (!isAlive() || (!includeInactive && !activeInHierarchy_)) return true;
        if (!step(*this)) return false;
        for (std::size_t i = 0; i < children_.size(); ++i)
            if (!children_[i]->visit(includeInactive, step)) return false;
        return true;
    }

private:
    friend class Scene;
    friend class Engine;
    friend class Component;

    explicit SceneObject(std::string name) : name_(std::move(name)) {}
    void attach(SceneObject* parent, Scene* scene);
    std::unique_ptr<SceneObject> detach();
    void updateActivation(bool parentActive);
    void activateComponent(Component& component);
    void deactivateComponent(Component& component);
    void destroyTree();
    void markTransformWritten() {
        if (transformWatched_ && !transformQueued_) queueWrittenTransform();
    }
    void queueWrittenTransform();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Vec2 localPosition_;
    float localRotation_ = 0;
    Vec2 localScale_ = {1, 1};
    bool transformWatched_ = false;
    bool transformQueued_ = false;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace platform

#include "platform/scene/FieldTraits.h"
