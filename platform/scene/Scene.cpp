/*
 * Looks up live objects by path from a scene's roots, and defines the destructor where SceneObject
 * is a complete type.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/SceneObject.h"

namespace platform {

Scene::~Scene() = default;

SceneObject* Scene::find(std::string_view path) const {
    const auto slash = path.find('/');
    const auto head = path.substr(0, slash);
    for (auto& root : roots_) {
        if (!root->isAlive() || root->name() != head) continue;
        if (slash == std::string_view::npos) return root.get();
        // When the rest of the path fails here, a later root of the same name is still tried.
        if (auto* found = root->findChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

} // namespace platform
