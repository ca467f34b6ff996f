/*
 * Turns XML files under a content root into scene objects and style sheets. Templates become
 * prototypes below one inactive holder object in a private scene, and instantiate copies them from
 * there. Templates and style sheets share one pattern: clean the path into a key, try the cache,
 * refuse a key that is already being read, then parse and store the result. Scene files are not
 * cached, so each buildScene call parses its file again. The loading_ stack is what stops files
 * from including each other without end.
 */
#include "platform/scene/ContentLoader.h"

#include "platform/scene/Clone.h"
#include "platform/scene/ContentBuilder.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/StyleSheet.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace platform {
namespace {

// Makes the cache key: "  /NEWUI/StartActions " becomes "NEWUI/StartActions", so both spellings
// share one entry. A path of nothing but slashes or blanks gives an empty key, which callers must
// refuse before they build a file name from it.
std::string clean(std::string_view path) {
    path = fields::trim(path);
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    return std::string(path);
}

/// Marks a file as being read while it is in scope.
class Reading {
public:
    // The destructor pops the key even when parsing throws, so a failed read does not leave its
    // file marked as loading. Instances must end in reverse order of creation, which scoped locals
    // guarantee.
    Reading(std::vector<std::string>& stack, std::string key) : stack_(stack) { stack_.push_back(std::move(key)); }
    ~Reading() { stack_.pop_back(); }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

private:
    std::vector<std::string>& stack_;
};

} // namespace

ContentLoader::ContentLoader(std::filesystem::path root)
    : root_(std::move(root)), store_(std::make_unique<Scene>(-1, "Templates")) {}

ContentLoader::~ContentLoader() {
    // Without an engine the store frees its objects itself; none of them ever ran a hook.
    if (holder_ && Engine::exists()) holder_->destroy();
}

// Deactivates the holder before it is handed out, so that prototypes built below it are inactive
// in the hierarchy whatever their own flag says.
SceneObject& ContentLoader::holder() {
    if (!holder_) {
        SceneObject& made = SceneObject::create("Templates", *store_);
        made.setActive(false);
        holder_ = made;
    }
    return *holder_;
}

// Keys carry their folder, "templates/x" or "styles/x", so a template and a style sheet of the
// same name do not block each other.
bool ContentLoader::isLoading(std::string_view key) const {
    return std::find(loading_.begin(), loading_.end(), key) != loading_.end();
}

bool ContentLoader::hasTemplate(std::string_view path) const {
    const std::string key = clean(path);
    // The entry alone is not enough: its Ref is tested too, and an empty one falls through to the
    // file.
    if (const auto it = templates_.find(key); it != templates_.end() && it->second) return true;
    return !key.empty() && std::filesystem::is_regular_file(root_ / "templates" / (key + ".xml"));
}

SceneObject& ContentLoader::prototype(std::string_view path) {
    const std::string key = clean(path);
    if (const auto it = templates_.find(key); it != templates_.end() && it->second) return *it->second;
    const std::string shown = "templates/" + key + ".xml";
    if (key.empty() || !std::filesystem::is_regular_file(root_ / shown))
        throw ContentError("no template \"" + key + "\" (" + shown + ")");
    // The cache is filled only after the build, so a loop shows up here. If reading a asks for b
    // and b asks for a again, loading_ holds "templates/a" and "templates/b", and the second
    // request for a throws.
    if (isLoading("templates/" + key)) throw ContentError(shown + ": the template includes itself");
    Reading reading(loading_, "templates/" + key);
    const XmlSource source(root_ / shown, shown);
    SceneObject& made = ContentBuilder(*this, source).buildTemplate(holder());
    // Stored last: a build that throws leaves no cache entry, and the next call reads the file
    // again.
    templates_[key] = made;
    return made;
}

SceneObject& ContentLoader::instantiate(std::string_view path, SceneObject* parent) {
    SceneObject& original = prototype(path);
    SceneObject& copy = detail::copyTree(original, parent, nullptr, original.name());
    // The prototype is inactive only through its holder. Its own flag still has the value from the
    // file, and that is what the copy gets.
    copy.setActive(original.activeSelf());
    return copy;
}

bool ContentLoader::hasStyleSheet(std::string_view path) const {
    const std::string key = clean(path);
    return styleSheets_.count(key) ||
           (!key.empty() && std::filesystem::is_regular_file(root_ / "styles" / (key + ".xml")));
}

// The returned reference points to a heap object owned by the cache. It survives later insertions
// but not clear().
const StyleSheet& ContentLoader::styleSheet(std::string_view path) {
    const std::string key = clean(path);
    if (const auto it = styleSheets_.find(key); it != styleSheets_.end()) return *it->second;
    const std::string shown = "styles/" + key + ".xml";
    if (isLoading("styles/" + key)) throw ContentError(shown + ": the style sheet imports itself");
    Reading reading(loading_, "styles/" + key);
    const XmlSource source(root_ / shown, shown);
    auto sheet = std::make_unique<StyleSheet>();
    const auto element = source.root();
    if (std::string_view(element.name()) != "styles") source.fail(element, "expected a <styles> element");
    // Imports are merged before the sheet's own <style> elements are read. This call can come back
    // into styleSheet for other keys, which is why the key is already on loading_.
    importStyles(source, element, *sheet);
    for (auto child : element.children())
        if (child.type() == pugi::node_element && std::string_view(child.name()) != "style")
            source.fail(child, "a style sheet holds <style> elements");
    sheet->read(source, element);
    return *styleSheets_.emplace(key, std::move(sheet)).first->second;
}

// Accepts no attribute but "styles" on the element. An empty value imports nothing, while an empty
// item between two separators is reported as a missing sheet.
void ContentLoader::importStyles(const XmlSource& source, pugi::xml_node element, StyleSheet& sheet) {
    for (auto attribute : element.attributes()) {
        if (std::string_view(attribute.name()) != "styles")
            throw ContentError(source.where(attribute, element) + ": unknown attribute \"" + attribute.name() + "\"");
        for (auto path : fields::split(attribute.value())) {
            const std::string key = clean(path);
            if (!hasStyleSheet(key))
                throw ContentError(source.where(attribute, element) + ": no style sheet \"" + key + "\"");
            // styleSheet would refuse the loop as well, but from here the error can name the
            // attribute that caused it.
            if (isLoading("styles/" + key))
                throw ContentError(source.where(attribute, element) + ": style sheet \"" + key + "\" imports itself");
            sheet.import(styleSheet(key));
        }
    }
}

std::vector<SceneObject*> ContentLoader::buildScene(std::string_view file, Scene& scene, bool activate) {
    const std::string shown = "scenes/" + clean(file) + ".xml";
    const XmlSource source(root_ / shown, shown);
    const auto roots = ContentBuilder(*this, source).buildScene(scene);
    std::vector<SceneObject*> built;
    for (const auto& [object, active] : roots) {
        // Activating an earlier root can run hooks that destroy a later one, so each root is
        // checked just before its turn.
        if (!object->isAlive()) continue;
        if (activate) object->setActive(active);
        built.push_back(object);
    }
    return built;
}

void ContentLoader::registerScene(Engine& engine, int buildIndex, std::string name, std::string file) {
    if (file.empty()) file = name;
    // The lambda keeps this and a copy of the file name. The file is opened when the engine runs
    // the builder, not now.
    engine.registerScene(buildIndex, std::move(name), [this, file](Scene& scene) { buildScene(file, scene); });
}

void ContentLoader::registerScenes(Engine& engine) {
    const std::string shown = "scenes/scenes.xml";
    const XmlSource source(root_ / shown, shown);
    const auto element = source.root();
    if (std::string_view(element.name()) != "scenes") source.fail(element, "expected a <scenes> element");
    std::set<int> seen;
    for (auto child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) != "scene") source.fail(child, "a scene list holds <scene> elements");
        const std::string_view indexText = child.attribute("index").value();
        int index = 0;
        const auto [end, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The whole text must be a non-negative int: "12a" stops before its end, "-1" is below
        // zero, and a value too large for int sets error.
        if (indexText.empty() || error != std::errc() || end != indexText.data() + indexText.size() || index < 0)
            source.fail(child, "a scene needs a build index: index=\"0\"");
        if (!seen.insert(index).second) source.fail(child, "build index " + std::to_string(index) + " is listed twice");
        const std::string name = child.attribute("name").value();
        if (name.empty()) source.fail(child, "a scene needs a name");
        std::string file = child.attribute("file").value();
        if (file.empty()) file = name;
        // Checked at registration, so a missing file is reported against its line in the list
        // instead of when the scene is loaded.
        if (!std::filesystem::is_regular_file(root_ / "scenes" / (clean(file) + ".xml")))
            source.fail(child, "no scene file \"scenes/" + clean(file) + ".xml\"");
        registerScene(engine, index, name, file);
    }
}

// Destroys the holder together with the prototypes below it, so references from prototype() and
// styleSheet() must not be used afterwards. The next template gets a new holder.
void ContentLoader::clear() {
    if (holder_) holder_->destroy();
    holder_.reset();
    templates_.clear();
    styleSheets_.clear();
}

} // namespace platform
