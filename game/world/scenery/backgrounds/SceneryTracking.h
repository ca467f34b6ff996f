#pragma once

#include "platform/scene/SceneObject.h"

/// What the background layers ask of the game: whether the map is open, whether the game runs, and which of
/// two tracked objects to follow this frame.
class SceneryTracking {
public:
    /// The map preview stands open: the layers follow its camera in place of the Mulver.
    static bool isMapOpened();
    /// The game scene runs (not paused, not ended).
    static bool isGameRunning();
    /// The object followed this frame: `onMap` while the map is open, else `inPlay`; null when that is unset.
    static platform::SceneObject* tracked(const platform::Ref<platform::SceneObject>& inPlay,
                                          const platform::Ref<platform::SceneObject>& onMap);
};
