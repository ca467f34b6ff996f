#pragma once

#include "platform/scene/Ref.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace platform {

class Engine;
class Scene;
class SceneObject;
class StyleSheet;
class XmlSource;

/// Reads scenes, templates and style sheets from a content folder (see docs/content-format.md):
/// scenes/<name>.xml, templates/<resource path>.xml and styles/<path>.xml. Templates and style sheets are
/// read once and cached by path. Every content fault is a ContentError whose text names file and line.
/// Keep the loader alive while the engine can build the scenes registered through it.
class ContentLoader {
public:
    explicit ContentLoader(std::filesystem::path root);
    ~ContentLoader();
    ContentLoader(const ContentLoader&) = delete;
    ContentLoader& operator=(const ContentLoader&) = delete;

    const std::filesystem::path& root() const { return root_; }

    /// Whether a template exists at that resource path ("NEWUI/StartActions").
    bool hasTemplate(std::string_view path) const;
    /// The template's prototype: read once into an inactive tree that the loader keeps outside every scene.
    /// Clone it, or use `instantiate`; do not change it.
    SceneObject& prototype(std::string_view path);
    /// A new copy of the template under `parent` (null: a root of the active scene), named as in its file.
    /// Its fields and references are set before any create hook runs; its root keeps the file's active flag.
    SceneObject& instantiate(std::string_view path, SceneObject* parent = nullptr);

    /// Fills `scene` from scenes/<file>.xml and returns its roots. They activate, in order, once all of them are
    /// built; without `activate` they stay inactive, so that no hook runs (for checking content).
    std::vector<SceneObject*> buildScene(std::string_view file, Scene& scene, bool activate = true);
    /// Registers scenes/<file>.xml (by default the scene's name) with the engine under a build index.
    void registerScene(Engine& engine, int buildIndex, std::string name, std::string file = {});
    /// Registers every scene that scenes/scenes.xml lists.
    void registerScenes(Engine& engine);

    /// Forgets every template and style sheet read so far; the next use reads the files again.
    void clear();

private:
    friend class ContentBuilder;

    const StyleSheet& styleSheet(std::string_view path);
    /// Imports the sheets that the `styles` attribute of a file's top element names.
    void importStyles(const XmlSource& source, pugi::xml_node element, StyleSheet& sheet);
    bool hasStyleSheet(std::string_view path) const;
    bool isLoading(std::string_view key) const;
    SceneObject& holder();

    std::filesystem::path root_;
    std::unique_ptr<Scene> store_; // outside the engine's scenes: prototypes never activate
    Ref<SceneObject> holder_;
    std::map<std::string, Ref<SceneObject>, std::less<>> templates_;
    std::map<std::string, std::unique_ptr<StyleSheet>, std::less<>> styleSheets_;
    std::vector<std::string> loading_; // files being read, innermost last, to refuse include loops
};

} // namespace platform
