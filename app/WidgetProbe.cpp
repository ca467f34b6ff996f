#include "app/WidgetProbe.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace app {

bool SceneWidgetProbe::isVisible(std::string_view name) {
    const platform::SceneObject* object = engine_.findObject(name);
    return object && object->activeInHierarchy();
}

} // namespace app
