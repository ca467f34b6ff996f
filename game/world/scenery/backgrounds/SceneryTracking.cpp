/*
 * Reads the map's open state and the game status afresh on each call, so layers switch target as
 * soon as the map opens or closes. A scene without a map counts as closed.
 */
#include "game/world/scenery/backgrounds/SceneryTracking.h"

#include "framework/scene/KVOGameSceneController.h"
#include "game/world/preview/MapWorld.h"

bool SceneryTracking::isMapOpened() {
    const MapWorld* map = MapWorld::get();
    return map && map->isOpened();
}

bool SceneryTracking::isGameRunning() { return KVOGameSceneController::mainGameState == KVOGameStatus::GameRun; }

platform::SceneObject* SceneryTracking::tracked(const platform::Ref<platform::SceneObject>& inPlay,
                                                const platform::Ref<platform::SceneObject>& onMap) {
    return isMapOpened() ? onMap.get() : inPlay.get();
}
