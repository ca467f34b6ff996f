#pragma once

#include "game/world/grid/MapXY.h"

#include <vector>

class FieldActionsScript;

/// The game scene's tile grid: sized to the screen, it maps world cells to tiles and on every pool tick runs
/// the timed behaviours of the tiles that carry an action component.
class GameWorld : public MapXY {
    MULVER_COMPONENT(GameWorld, MapXY)
public:
    /// A window of tiles that a game screen fills; the columns widen to the screen when the grid is created.
    GameWorld() {
        mapX = 8;
        mapY = 14;
    }

    /// The tile showing world cell (x, y), or null when none does.
    Field* getField(int x, int y) const;
    /// The world position of a cell.
    static platform::Vec2 getRecountedFieldPos(int x, int y);
    /// The columns a screen needs at an orthographic size: its width in tiles plus four, even; a 4:3 screen
    /// takes at least 12. `lead` is how far the camera may run ahead of the Mulver to either side, which the
    /// view needs covered too. Never fewer than `current`.
    static int columnsFor(platform::Vec2 screenPixels, float visibleHeight, int current, float lead = 0);
    /// Hides (true) or shows (false) every tile.
    void pauseResumeGameWorld(bool isPause);
    /// The solid faces of the tiles around a cell whose code changed.
    void updateCollidersAround(int x, int y) const;

    void onRefreshWorldItems() override {}
    void refreshReplacableField(IReplacebleXYObject& ro) override;
    void updateActionForReplacableField(IReplacebleXYObject& ro) override;
    void updateFieldActions() override;
    void onAwake() override;
    /// A window that grew wider gets more columns, so that the tiles still cover the view.
    void onUpdate() override;

private:
    static float visibleHeight();
    /// How far the main camera runs ahead of what it follows, sideways.
    static float cameraLead();

    platform::Vec2 laidOutFor;
    std::vector<platform::Ref<FieldActionsScript>> tilesToTick;
};
