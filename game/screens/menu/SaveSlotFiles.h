#pragma once

#include "game/state/saves/MulverUtils.h"

#include <string>

/// What the menus know of the five save slots: whether a slot holds a stored game, and the world and time
/// the save system stamped it with after its last save. Slots are numbered 1 to 5. The files are asked through
/// the game's save files, so they answer as every save and load sees them.
class SaveSlotFiles {
public:
    static constexpr int SLOT_COUNT = MulverUtils::SLOT_COUNT;
    static constexpr int NO_WORLD = -1;
    static constexpr int WORLD_COUNT = 3;

    /// Any stored file of the slot (current, backup or legacy) counts; a failing test, or no game, answers false.
    static bool slotHasGame(int slot);
    /// Makes sure the slot folder exists and deletes a leftover temporary save in it.
    static void removeTemporarySave();
    /// The stamped world 0 to 2; `NO_WORLD` when absent or outside the worlds.
    static int storedWorld(int slot);
    /// The stamped time of the last save; empty when absent.
    static std::string storedDate(int slot);
};
