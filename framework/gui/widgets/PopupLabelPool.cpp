/*
 * Fills a pool with switched-off copies of a template; a copy becomes free again when its tween
 * finishes and switches its object off.
 */
#include "framework/gui/widgets/PopupLabelPool.h"

#include "platform/scene/Clone.h"
#include "platform/ui/Tween.h"

void PopupLabelPool::create(platform::SceneObject& parent, platform::SceneObject* templateLabel, int count) {
    if (!templateLabel) return;
    for (int i = 0; i < count; ++i) {
        auto& copy = platform::clone(*templateLabel, &parent);
        if (auto* tween = copy.get<platform::Tween>()) {
            // The callback holds a reference and checks it, because the copy may be gone when the
            // tween ends.
            tween->onFinished.add([ref = platform::Ref<platform::SceneObject>(copy)] {
                if (auto* o = ref.get()) o->setActive(false);
            });
        }
        copy.setActive(false);
        copies_.emplace_back(copy);
    }
    templateLabel->destroy();
}

platform::SceneObject* PopupLabelPool::freeCopy() const {
    for (const auto& copy : copies_)
        if (copy && !copy->activeSelf()) return copy.get();
    return nullptr;
}
