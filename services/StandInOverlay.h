#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"

/// The local stand-ins' own screens (an ad, the store's confirmation) take the place of the platform's
/// overlays, which cover every screen of the game, its waiting panels included.
struct StandInOverlay {
    /// Above every depth the game's content uses.
    static constexpr int DEPTH = 1000;

    /// Lifts every widget of the panel above the game's screens; once per panel object.
    static void raise(platform::SceneObject& panel) {
        platform::UIRoot::keepOnTop(panel);
        for (platform::Widget* widget : panel.getAllInChildren<platform::Widget>(true)) widget->depth += DEPTH;
    }
};
