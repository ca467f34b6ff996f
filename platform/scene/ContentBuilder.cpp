/*
 * Turns one parsed template or scene file into scene objects. The header's styles are read first;
 * then `node` sends each element to `object` or `include`, and `children` recurses into nested
 * nodes, applies overrides and fills components. Field parsers may queue work through `later`,
 * which `runSteps` carries out once the file's whole tree exists. Roots stay inactive until then,
 * so flags set further down activate nothing early. `where_` follows the value being read, so that
 * an error from a parser names its place.
 */
#include "platform/scene/ContentBuilder.h"

#include "platform/scene/Clone.h"
#include "platform/scene/ContentLoader.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

#include <cmath>

namespace platform {
namespace {

bool isNode(std::string_view name) { return name == "object" || name == "include"; }

/// One level deeper for as long as it lives.
struct Nesting {
    explicit Nesting(int& counter) : depth(++counter) {}
    ~Nesting() { --depth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    int& depth;
};

} // namespace

ContentBuilder::ContentBuilder(ContentLoader& loader, const XmlSource& source)
    : loader_(loader), source_(source), where_(source.where(source.root())) {}

void ContentBuilder::readHeader(pugi::xml_node element, std::string_view kind) {
    if (element.name() != kind) fail(element, "expected a <" + std::string(kind) + "> element");
    // Imports go into the same sheet first, so they are already there when the file's own styles
    // are read.
    loader_.importStyles(source_, element, styles_);
    styles_.read(source_, element);
}

SceneObject& ContentBuilder::buildTemplate(SceneObject& holder) {
    const auto element = source_.root();
    readHeader(element, "template");
    pugi::xml_node top;
    for (auto child : element.children()) {
        if (child.type() != pugi::node_element || std::string_view(child.name()) == "style") continue;
        if (!isNode(child.name())) fail(child, "a template holds styles and one <object> or <include>");
        if (top) fail(child, "a template has one root object");
        top = child;
    }
    if (!top) fail(element, "a template has one root object");
    Built built = node(top, &holder);
    // Set before the steps run, since their paths may start with "/". While elements are still
    // being read, such a path finds nothing in a template.
    root_ = &built.object;
    try {
        runSteps();
    } catch (...) {
        built.object.destroy();
        throw;
    }
    built.object.setActive(built.active);
    return built.object;
}

std::vector<std::pair<SceneObject*, bool>> ContentBuilder::buildScene(Scene& scene) {
    const auto element = source_.root();
    readHeader(element, "scene");
    // Needed before the first `node` call, because an object without a parent is created in
    // `*scene_`.
    scene_ = &scene;
    std::vector<std::pair<SceneObject*, bool>> roots;
    try {
        for (auto child : element.children()) {
            if (child.type() != pugi::node_element || std::string_view(child.name()) == "style") continue;
            if (!isNode(child.name())) fail(child, "a scene holds styles, <object> and <include> elements");
            Built built = node(child, nullptr);
            roots.emplace_back(&built.object, built.active);
        }
        runSteps();
    } catch (...) {
        // Covers the roots finished so far; the one that failed was already destroyed by `object`
        // or `include`.
        for (auto& [object, active] : roots) object->destroy();
        throw;
    }
    return roots;
}

void ContentBuilder::runSteps() {
    // A step may queue further steps, so the size is read again each round. Each step is moved out
    // before it runs, because growth of the vector could otherwise relocate the function being
    // called.
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        auto step = std::move(steps_[i]);
        step();
    }
    steps_.clear();
}

ContentBuilder::Built ContentBuilder::node(pugi::xml_node element, SceneObject* parent) {
    return std::string_view(element.name()) == "object" ? object(element, parent) : include(element, parent);
}

ContentBuilder::Built ContentBuilder::object(pugi::xml_node element, SceneObject* parent) {
    std::string name = element.attribute("name") ? element.attribute("name").value() : "Object";
    SceneObject& made =
        parent ? SceneObject::create(std::move(name), parent) : SceneObject::create(std::move(name), *scene_);
    // Roots are made inactive before anything is added; below them nothing can activate.
    made.setActive(false);
    try {
        const bool active = objectAttributes(element, made, true);
        children(element, made, false);
        return {made, active};
    } catch (...) {
        made.destroy();
        throw;
    }
}

ContentBuilder::Built ContentBuilder::include(pugi::xml_node element, SceneObject* parent) {
    const auto attribute = element.attribute("template");
    const std::string path(fields::trim(attribute.value()));
    if (path.empty()) fail(element, "an include names its template: template=\"path\"");
    // Catches a cycle, such as a template that includes another which includes the first, before
    // the unfinished prototype is asked for.
    if (loader_.isLoading("templates/" + path)) fail(attribute, element, "template \"" + path + "\" includes itself");
    if (!loader_.hasTemplate(path)) fail(attribute, element, "no template \"" + path + "\"");
    SceneObject& prototype = loader_.prototype(path);
    // The copy takes the prototype's name without "(Clone)" and comes back inactive, so
    // attributes, components and overrides can be applied before it goes live.
    SceneObject& copy = detail::copyTree(prototype, parent, scene_, prototype.name());
    try {
        // The prototype's own flag is the default here, where a plain object starts from true. The
        // "template" attribute was used above and is skipped.
        const bool active = objectAttributes(element, copy, prototype.activeSelf(), "template");
        children(element, copy, true);
        return {copy, active};
    } catch (...) {
        copy.destroy();
        throw;
    }
}

bool ContentBuilder::objectAttributes(pugi::xml_node element, SceneObject& object, bool active, std::string_view skip) {
    for (auto attribute : element.attributes()) {
        const std::string_view key = attribute.name();
        const std::string_view text = attribute.value();
        // Comes before parsing, because the parsers build their error texts from `where()`.
        at(attribute, element);
        if (key == skip) continue;
        if (key == "name") {
            object.setName(std::string(text));
        } else if (key == "active") {
            // Only remembered: `object` and `include` hand the flag on, and it is set after the
            // children are built.
            active = fields::parseBool(text, *this);
        } else if (key == "tag") {
            object.setTag(std::string(text));
        } else if (key == "layer") {
            const double layer = fields::parseNumber(text, *this);
            // The comparison with `floor` turns away fractions such as 2.5, and NaN too, as it
            // never equals itself. The cast below therefore sees only whole numbers from 0 to 31.
            if (layer != std::floor(layer) || layer < 0 || layer > 31) fail(attribute, element, "a layer is 0 to 31");
            object.setLayer(int(layer));
        } else if (key == "position") {
            const auto v = fields::parseFloats(text, 2, *this);
            object.setLocalPosition({v[0], v[1]});
        } else if (key == "rotation") {
            object.setLocalRotation(fields::parseNumberAs<float>(text, *this));
        } else if (key == "scale") {
            // One number scales both axes: "2" gives {2, 2}, while "2,3" gives {2, 3}.
            if (text.find(',') == std::string_view::npos) {
                const float s = fields::parseNumberAs<float>(text, *this);
                object.setLocalScale({s, s});
            } else {
                const auto v = fields::parseFloats(text, 2, *this);
                object.setLocalScale({v[0], v[1]});
            }
        } else {
            fail(attribute, element, "unknown attribute \"" + std::string(key) + "\" of <" + element.name() + ">");
        }
    }
    return active;
}

// With `merge`, used for includes and overrides, component elements adjust what the object already
// has. Objects nested in them are new and are read without it.
void ContentBuilder::children(pugi::xml_node element, SceneObject& object, bool merge) {
    // `depth_` counts the levels open right now, as `Nesting` gives its level back on return and
    // on an exception alike. With 100 open, the next one fails.
    if (depth_ >= maxDepth) fail(element, "elements nest more than " + std::to_string(maxDepth) + " deep");
    const Nesting nesting(depth_);
    for (auto child : element.children()) {
        if (child.type() != pugi::node_element) {
            if (child.type() == pugi::node_pcdata) fail(child.parent(), "text belongs in attributes");
            continue;
        }
        const std::string_view name = child.name();
        if (isNode(name)) {
            Built built = node(child, &object);
            built.object.setActive(built.active);
        } else if (name == "override") {
            if (!merge) fail(child, "<override> belongs in an <include>");
            overrideIn(child, object);
        } else if (name == "style") {
            fail(child, "styles belong at the top of the file");
        } else {
            component(child, object, merge);
        }
    }
}

void ContentBuilder::overrideIn(pugi::xml_node element, SceneObject& included) {
    const auto attribute = element.attribute("path");
    const std::string path(fields::trim(attribute.value()));
    if (path.empty()) fail(element, "an override names its object: path=\"a/b\"");
    SceneObject* target = resolve(included, path);
    // A path with ".." or "/" can lead out of the included tree, so the object found must still
    // belong to it.
    if (!target || !(target->isChildOf(included)))
        fail(attribute, element, "no object at path \"" + path + "\" below the included root");
    // Without an `active` attribute the target keeps the flag it has.
    target->setActive(objectAttributes(element, *target, target->activeSelf(), "path"));
    // Merging again lets an override hold further overrides, whose paths start at this target.
    children(element, *target, true);
}

void ContentBuilder::component(pugi::xml_node element, SceneObject& object, bool merge) {
    const ClassInfo* info = ClassRegistry::shared().find(element.name());
    if (!info) fail(element, "unknown class \"" + std::string(element.name()) + "\"");
    Component* made = nullptr;
    // Picks the first live component whose class is the named one or derives from it, and adds a
    // new one only if there is none. Two elements of one class in the same include thus reach the
    // same component.
    if (merge)
        for (auto& c : object.components())
            if (c->isAlive() && c->classInfo().isA(*info)) {
                made = c.get();
                break;
            }
    if (!made) {
        if (!info->create) fail(element, "class " + info->name + " cannot be made from content");
        made = &object.addComponent(info->create());
    }
    if (element.first_child()) fail(element, "a component takes no child elements");

    auto set = [&](std::string_view field, std::string_view text, pugi::xml_attribute attribute) {
        if (field == "enabled") {
            made->setEnabled(fields::parseBool(text, *this));
            return;
        }
        // The search starts at the class the element names. If a base's name matched a derived
        // component, fields declared only by the derived class are unknown here.
        const FieldInfo* found = info->findField(field);
        if (!found) fail(attribute, element, "unknown field \"" + std::string(field) + "\" of class " + info->name);
        found->parse(*made, text, *this);
    };
    // Styles are applied in the order listed and the element's own attributes after them, so for a
    // plain value the last one set wins and an attribute beats a style.
    if (const auto styleAttribute = element.attribute("style")) {
        for (auto name : fields::split(styleAttribute.value())) {
            const Style* style = styles_.find(name);
            if (!style) fail(styleAttribute, element, "unknown style \"" + std::string(name) + "\"");
            // A style for a base class also fits its subclasses, but not the other way round.
            if (!info->isA(*style->componentClass))
                fail(styleAttribute, element,
                     "style \"" + style->name + "\" is for class " + style->componentClass->name);
            for (const Style* s : StyleSheet::chain(*style))
                for (const auto& value : s->values) {
                    // The text comes from the style, so a bad value is reported where the style
                    // was written, not at the element using it.
                    where_ = value.where;
                    set(value.field, value.text, {});
                }
        }
    }
    for (auto attribute : element.attributes()) {
        if (std::string_view(attribute.name()) == "style") continue;
        at(attribute, element);
        set(attribute.name(), attribute.value(), attribute);
    }
}

SceneObject* ContentBuilder::resolve(SceneObject& from, std::string_view path) const {
    path = fields::trim(path);
    SceneObject* current = &from;
    if (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
        // In a template, "/a/b" is child a of the root, then its child b. In a scene `root_` is
        // null, so a is looked up in the scene and only "b" is left to walk.
        if (root_) {
            current = root_;
        } else if (!scene_) {
            return nullptr;
        } else {
            // In a scene the first name is a root's.
            const auto slash = path.find('/');
            current = scene_->find(path.substr(0, slash));
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        }
    }
    for (auto segment : fields::split(path, '/')) {
        if (!current) return nullptr;
        // Empty segments are passed over, so "a//b" equals "a/b" and an empty path gives `from`
        // itself.
        if (segment.empty() || segment == ".") continue;
        if (segment == "..") {
            // A template's root is treated as having no parent, which keeps paths from climbing
            // into the holder it is built under.
            current = current == root_ ? nullptr : current->parent();
        } else {
            current = current->findChild(segment);
        }
    }
    return current;
}

} // namespace platform
