/*
 * Runs the in-game map as a fixed grid of cloned cells that is refilled around the map camera
 * instead of scrolling. Opening stops game time, swaps the main camera for the map's and puts
 * marker and camera at the Mulver; from then on customUpdate refills the grid. While the map is
 * closed, everyFrame feeds the warm-up instead. The grid is built once on creation, so its size
 * must be settled before that.
 */
#include "game/world/preview/MapWorld.h"

#include "framework/logging/KVOLogController.h"
#include "game/state/RuvOruz.h"
#include "game/world/grid/GameWorldHelper.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Clone.h"
#include "platform/scene/Engine.h"

#include <cmath>

MULVER_REGISTER_COMPONENT(MapWorld)

namespace {
MapWorld* mapInstance = nullptr;
constexpr float CELL = RuvOruz::worldBoxSize.y;
} // namespace

void MapWorld::describe(platform::Describe<MapWorld>& d) {
    d.field("X", &MapWorld::X)
        .field("Y", &MapWorld::Y)
        .field("mapWorld", &MapWorld::mapWorld)
        .field("playerObject", &MapWorld::playerObject)
        .field("realPlayerObject", &MapWorld::realPlayerObject)
        .field("movableObject", &MapWorld::movableObject)
        .field("oneField", &MapWorld::oneField);
}

MapWorld* MapWorld::get() { return mapInstance; }

int MapWorld::columnsFor(platform::Vec2 screenPixels, int columns) {
    // The height test comes first and keeps the division from running with zero.
    if (screenPixels.y <= 0 || screenPixels.x / screenPixels.y <= WIDE_SCREEN) return columns;
    // Widens the grid in proportion to the screen, plus two spare columns, then makes it even: a
    // rounded-up width of 31 becomes 33, then 34. The result is never below `columns`.
    int n = int(std::ceil(screenPixels.x / screenPixels.y * float(columns) / WIDE_SCREEN)) + 2;
    if (n % 2 != 0) ++n;
    return std::max(n, columns);
}

void MapWorld::recountHalves() {
    // Cells before the centre one: 33 and 34 columns both give 16, so an even grid has one more
    // cell after the centre.
    halfX = (X - 1) / 2;
    halfY = (Y - 1) / 2;
}

void MapWorld::onCreated() {
    mapInstance = this;
    if (const platform::Camera* camera = platform::Camera::main()) mainCamera = platform::Ref(&camera->object());
    updateNumberPerSecond = CLOSED_RATE;
    // The order counts: the column count must be final before the cells are cloned, and the
    // template is switched off only after cloning.
    X = columnsFor(platform::Camera::outputSize(), X);
    recountHalves();
    createFields();
    if (oneField) oneField->setActive(false);
    disableMapPreview();
}

void MapWorld::onDestroyed() {
    // Clears the pointer only if it is still this map, so a later instance stays registered.
    if (mapInstance == this) mapInstance = nullptr;
}

void MapWorld::createFields() {
    if (!oneField) return;
    arrayFields.clear();
    for (int fX = 0; fX < X; ++fX) {
        auto& column = arrayFields.emplace_back();
        for (int fY = 0; fY < Y; ++fY) {
            auto& cell = platform::clone(*oneField, mapWorld.get());
            cell.setActive(true);
            auto* script = cell.get<MapFieldScript>();
            // Distance 0 passes both sight limits, so this first fill shows near looks until
            // updateFields sets real distances.
            if (script)
                script->setFieldAs(GameWorldHelper::getMapWorldField(fX, fY), CELL * float(fX), CELL * float(fY), 0, fX,
                                   fY, false);
            // A null script is stored too, which keeps the index equal to the row; updateFields
            // skips it.
            column.emplace_back(script);
        }
    }
}

void MapWorld::enableMapPreview() {
    platform::Engine::current().setTimeScale(0);
    updateNumberPerSecond = OPEN_RATE;
    recountHalves();
    if (mapWorld) mapWorld->setActive(true);
    if (playerObject) playerObject->setActive(true);
    if (mainCamera) mainCamera->setActive(false);
    if (movableObject) movableObject->setActive(true);
    // The marker moves first, since onShowPlayer copies its place to the camera and updateFields
    // reads both.
    if (playerObject && realPlayerObject) playerObject->setPosition(realPlayerObject->position());
    onShowPlayer();
    updateFields();
    updateFields();
}

void MapWorld::disableMapPreview() {
    updateNumberPerSecond = CLOSED_RATE;
    warmUp.replan();
    if (mapWorld) mapWorld->setActive(false);
    if (playerObject) playerObject->setActive(false);
    if (movableObject) movableObject->setActive(false);
    if (mainCamera) mainCamera->setActive(true);
}

void MapWorld::onShowPlayer() {
    if (movableObject && playerObject) movableObject->setPosition(playerObject->position());
}

// World y falls with depth, so cells below the surface give negative numbers, cut towards zero.
int MapWorld::getDeep() const { return movableObject ? int(movableObject->position().y / CELL) : 0; }

void MapWorld::everyFrame() {
    if (isOpened() || !movableObject) return;
    if (const platform::Camera* camera = movableObject->get<platform::Camera>())
        warmUp.step(*camera, oneField ? oneField->get<MapFieldScript>() : nullptr);
}

void MapWorld::customUpdate() {
    if (isOpened()) updateFields();
}

void MapWorld::updateFields() {
    if (!movableObject) return;
    try {
        const platform::Vec2 camera = movableObject->position();
        const platform::Vec2 marker = playerObject ? playerObject->position() : camera;
        const int firstColumn = int(camera.x / CELL) - halfX;
        // The minus turns world y into a row: a camera 50 cells down with halfY 10 starts at row
        // 40.
        const int firstRow = -int(camera.y / CELL) - halfY;
        // One answer serves the whole grid: a camera level with the marker or above it lifts the
        // rock limit for all cells.
        const bool isUp = !(camera.y < marker.y);
        // The array sizes are checked as well as X and Y, as the grid stays empty without a
        // template.
        for (int k = 0; k < X && k < int(arrayFields.size()); ++k)
            for (int i = 0; i < Y && i < int(arrayFields[std::size_t(k)].size()); ++i) {
                MapFieldScript* cell = arrayFields[std::size_t(k)][std::size_t(i)].get();
                if (!cell) continue;
                const int fX = firstColumn + k, fY = firstRow + i;
                const platform::Vec2 at{CELL * float(fX), -CELL * float(fY)};
                // The marker stands one unit in front of the cells.
                const platform::Vec2 apart = at - marker;
                // The 1 is that unit squared: offsets of 3 and 4 give the root of 26, about 5.1.
                const float distance = std::sqrt(apart.x * apart.x + apart.y * apart.y + 1);
                cell->setFieldAs(GameWorldHelper::getMapWorldField(fX, fY), CELL * float(fX), CELL * float(fY),
                                 distance, fX, fY, isUp);
            }
    } catch (const std::exception& e) { KVOLogController::logexc(e, "The map stopped refilling"); }
}
