/*
 * Looks up widgets by object name for the driver. isVisible and text both search the scene through
 * findVisible, while click leaves the search to the UI input.
 */
#include "app/WidgetProbe.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIInput.h"

namespace app {

namespace {
/// A hidden template copy may share its name with the shown widget: the shown one answers.
const platform::SceneObject* findVisible(const platform::Engine& engine, std::string_view name) {
    const platform::SceneObject* found = nullptr;
    for (const platform::SceneObject* root : engine.allRoots())
        root->visit(false, [&](const platform::SceneObject& o) {
            if (o.name() == name) found = &o;
            // Returns false once a match is held, so the visitor asks to go on only while nothing
            // is found.
            return found == nullptr;
        });
    return found;
}
} // namespace

bool SceneWidgetProbe::isVisible(std::string_view name) { return findVisible(engine_, name) != nullptr; }

std::optional<std::string> SceneWidgetProbe::text(std::string_view name) {
    const platform::SceneObject* object = findVisible(engine_, name);
    if (!object) return std::nullopt;
    const auto* label = object->getInChildren<platform::Label>();
    // A visible object without a label gives no text, just like a missing object, so an empty
    // optional does not prove that the widget is absent.
    if (!label) return std::nullopt;
    return label->text;
}

bool SceneWidgetProbe::click(std::string_view name) { return input_.click(name); }

} // namespace app
