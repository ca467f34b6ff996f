#pragma once

#include "framework/behaviours/KVOCustomTimeRefreshScript.h"
#include "game/world/preview/MapFieldScript.h"
#include "game/world/preview/MapWarmUp.h"

#include <vector>

/// The map screen's view of the world: a grid of map cells around a map camera the player drags, refilled
/// from the world's cells 30 times a second of real time while the map is open and the game stands still.
class MapWorld : public CustomTimeRefreshScript {
    MULVER_COMPONENT(MapWorld, CustomTimeRefreshScript)
public:
    static void describe(platform::Describe<MapWorld>& d);

    static constexpr float OPEN_RATE = 30;
    static constexpr float CLOSED_RATE = 1;
    static constexpr float WIDE_SCREEN = 1.7777778f;

    int X = 13;
    int Y = 13;
    platform::Ref<platform::SceneObject> mapWorld;
    platform::Ref<platform::SceneObject> playerObject;
    platform::Ref<platform::SceneObject> realPlayerObject;
    platform::Ref<platform::SceneObject> mainCamera;
    platform::Ref<platform::SceneObject> movableObject;
    platform::Ref<platform::SceneObject> oneField;
    std::vector<std::vector<platform::Ref<MapFieldScript>>> arrayFields;
    int halfX = 6;
    int halfY = 6;

    /// The scene's map; null without one.
    static MapWorld* get();
    /// The columns a screen needs: wider than 16:9 widens the grid to an even count.
    static int columnsFor(platform::Vec2 screenPixels, int columns);

    bool isOpened() const { return mapWorld && mapWorld->activeSelf(); }
    void enableMapPreview();
    void disableMapPreview();
    void onShowPlayer();
    /// Whole cells below the surface of the map camera: 0 at the surface, negative below it.
    int getDeep() const;
    void createFields();
    void updateFields();
    float refreshRate() const { return updateNumberPerSecond; }

    /// The pictures made ahead for the map camera.
    const MapWarmUp& warmUpState() const { return warmUp; }

    void customUpdate() override;
    void onCreated() override;
    void onDestroyed() override;

protected:
    /// While the map is closed, one more picture of those it will draw.
    void everyFrame() override;

private:
    void recountHalves();

    MapWarmUp warmUp;
};
