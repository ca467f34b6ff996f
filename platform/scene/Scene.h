#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SceneObject;

/// A loaded scene: its root objects in order. Scenes are made by the engine; content fills them.
class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    std::size_t rootCount() const { return roots_.size(); }
    SceneObject& root(std::size_t index) const { return *roots_.at(index); }
    /// A live root object by name, or a descendant by "root/child/...".
    SceneObject* find(std::string_view path) const;

private:
    friend class SceneObject;
    friend class Engine;

    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

enum class SceneLoadMode { Single, Additive };

/// Fills a new scene with its content; registered per build index.
using SceneBuilder = std::function<void(Scene&)>;

} // namespace platform
