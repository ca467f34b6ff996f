#pragma once

#include "game/world/grid/GameWorld.h"
#include "game/world/mulver/InGameController.h"
#include "game/world/mulver/MulverInputManager.h"
#include "game/world/mulver/MulverMove.h"
#include "game/world/mulver/Player.h"
#include "game/world/tiles/Field.h"
#include <cmath>

#include "tests/game/world/WorldFixture.h"

#include <functional>

namespace mulver_test {

/// A game scene without screens, on the simulated clock: the facade with a slot of plain ground, the scene
/// controller, the tile grid from the real tile template, the player object and the Mulver models from their
/// real templates, and the steering arrows. The Mulver starts once `startAt` has placed it.
struct MulverWorld : world_test::WorldFixture {
    InGameController* scene = nullptr;
    Player* player = nullptr;
    GameWorld* grid = nullptr;
    MulverInputManager* arrows = nullptr;
    float now = 0;

    MulverWorld();
    ~MulverWorld() override;

    /// Air from row `fromY` to row `toY` in column x.
    void carve(int x, int fromY, int toY) {
        for (int y = fromY; y <= toY; ++y) set(x, y, MineralType::mineralNone);
    }
    /// The floor of cell (x, y): where the Mulver's feet rest in it.
    static platform::Vec2 floorOf(int x, int y) {
        return GameWorld::getRecountedFieldPos(x, y) + platform::Vec2{0, -RuvOruz::halfWorldBoxSize.y};
    }
    /// Where a dig sets the Mulver's feet in cell (x, y): a little above its floor.
    static platform::Vec2 feetIn(int x, int y) { return floorOf(x, y) + platform::Vec2{0, 0.05f}; }

    /// Builds the grid around cell (x, y) and starts the Mulver there; it settles for half a second.
    void startAt(int x, int y);

    MulverMove& move() const;
    float life() const { return (*slot->activeProgressBars)[0]; }
    float fuel() const { return (*slot->activeProgressBars)[1]; }
    float& fuelBar() { return (*slot->activeProgressBars)[1]; }
    platform::Vec2 position() const { return player->object().position(); }

    ArrowMoveController& arrow(char which) const;
    void press(char which) { arrow(which).onPressMove(); }
    void release(char which) { arrow(which).onReleaseMove(); }

    /// The Mulver's tests step the clock in short frames and keep its time.
    static constexpr float FRAME = 0.005f;
    void frame(float seconds = FRAME) {
        engine.runFrame(seconds);
        now += seconds;
    }
    void run(float seconds) {
        const int frames = int(std::ceil(seconds / FRAME - 1e-3f));
        for (int i = 0; i < frames; ++i) frame();
    }
    /// Runs until `done` holds or `limit` seconds pass; the seconds it took, or -1.
    float runUntil(const std::function<bool()>& done, float limit) {
        const float start = now;
        while (now - start < limit) {
            if (done()) return now - start;
            frame();
        }
        return done() ? now - start : -1;
    }
};

} // namespace mulver_test
