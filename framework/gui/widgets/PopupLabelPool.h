#pragma once

#include "platform/scene/SceneObject.h"

#include <vector>

/// The floating copies of a label's pop-up template: made once under the label's object, each switched off
/// again by the end of the tween on its own object. A copy is free while it is switched off.
class PopupLabelPool {
public:
    /// Makes `count` copies of `templateLabel` under `parent`, then destroys the template.
    void create(platform::SceneObject& parent, platform::SceneObject* templateLabel, int count);
    /// The first switched-off copy, in pool order, or null.
    platform::SceneObject* freeCopy() const;
    const std::vector<platform::Ref<platform::SceneObject>>& copies() const { return copies_; }

private:
    std::vector<platform::Ref<platform::SceneObject>> copies_;
};
