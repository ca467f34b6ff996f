#include "app/WidgetProbe.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIInput.h"

namespace app {

bool SceneWidgetProbe::isVisible(std::string_view name) {
    const platform::SceneObject* object = engine_.findObject(name);
    return object && object->activeInHierarchy();
}

std::optional<std::string> SceneWidgetProbe::text(std::string_view name) {
    const platform::SceneObject* object = engine_.findObject(name);
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    const auto* label = object->getInChildren<platform::Label>();
    if (!label) return std::nullopt;
    return label->text;
}

bool SceneWidgetProbe::click(std::string_view name) { return input_.click(name); }

} // namespace app
