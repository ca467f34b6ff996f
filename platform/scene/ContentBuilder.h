#pragma once

#include "platform/scene/ClassInfo.h"
#include "platform/scene/StyleSheet.h"
#include "platform/scene/XmlSource.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class ContentLoader;
class Scene;
class SceneObject;

/// Builds the object tree of one template or scene file. Everything is built inactive, fields are set and
/// then the deferred steps (references, handlers) run once the whole tree exists; activating is the caller's.
class ContentBuilder final : public FieldReader {
public:
    ContentBuilder(ContentLoader& loader, const XmlSource& source);

    /// The file's one root object, under `holder`, with its own active flag from the file.
    SceneObject& buildTemplate(SceneObject& holder);
    /// The file's root objects in `scene`, built inactive; returns each with the active flag it is to get.
    std::vector<std::pair<SceneObject*, bool>> buildScene(Scene& scene);

    std::string where() const override { return where_; }
    void later(std::function<void()> step) override { steps_.push_back(std::move(step)); }
    SceneObject* resolve(SceneObject& from, std::string_view path) const override;

private:
    struct Built {
        SceneObject& object;
        bool active;
    };

    void readHeader(pugi::xml_node element, std::string_view kind);
    Built node(pugi::xml_node element, SceneObject* parent);
    Built object(pugi::xml_node element, SceneObject* parent);
    Built include(pugi::xml_node element, SceneObject* parent);
    void children(pugi::xml_node element, SceneObject& object, bool merge);
    void overrideIn(pugi::xml_node element, SceneObject& included);
    void component(pugi::xml_node element, SceneObject& object, bool merge);
    /// Applies the object attributes of `element` to `object`, skipping `skip`; returns its active flag.
    bool objectAttributes(pugi::xml_node element, SceneObject& object, bool active, std::string_view skip = {});
    void runSteps();
    void at(pugi::xml_attribute attribute, pugi::xml_node owner) { where_ = source_.where(attribute, owner); }
    [[noreturn]] void fail(pugi::xml_node element, const std::string& message) const { source_.fail(element, message); }
    [[noreturn]] void fail(pugi::xml_attribute attribute, pugi::xml_node owner, const std::string& message) const {
        throw ContentError(source_.where(attribute, owner) + ": " + message);
    }

    /// How deep elements may nest in one file; content stays far below it, and the tree is built recursively.
    static constexpr int maxDepth = 100;

    ContentLoader& loader_;
    const XmlSource& source_;
    StyleSheet styles_;
    std::string where_;
    std::vector<std::function<void()>> steps_;
    SceneObject* root_ = nullptr; // a template's root; null for a scene
    Scene* scene_ = nullptr;
    int depth_ = 0;
};

} // namespace platform
