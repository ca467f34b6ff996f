/*
 * Drives a running game through the steps the scenarios have in common: reaching play, moving the
 * Mulver, writing cells and setting its bars. Steps that take time advance the GameSession frame
 * by frame until mulverReady() answers true. The others act at once on the game's global
 * controller and save slot, and do nothing or answer -1 when these are absent.
 */
#include "bench/figures/GamePlay.h"

#include "app/GameWiring.h"
#include "game/screens/tutorials/TutorialGui.h"
#include "game/state/GameController.h"
#include "game/state/GameSaveData.h"
#include "game/state/Nullable.h"
#include "game/state/RuvOruz.h"
#include "game/world/grid/GameWorld.h"
#include "game/world/grid/GameWorldHelper.h"
#include "game/world/mulver/Player.h"
#include "game/world/tiles/Field.h"

#include <stdexcept>
#include <vector>

namespace bench::play {
namespace {

Player* livePlayer() {
    GameController* controller = GameController::get();
    return controller ? controller->getPlayer() : nullptr;
}

/// Clicks the first of `names` that a click would reach now.
bool clickFirst(GameSession& session, const std::vector<std::string>& names) {
    // The order of the names is the order of preference, and at most one is clicked.
    for (const auto& name : names)
        if (session.click(name)) return true;
    return false;
}

} // namespace

void startGrassGame(GameSession& session) {
    // Adds what could be clicked at that moment, which shows the screen the game was stuck on.
    auto fail = [&](const std::string& step) {
        throw std::runtime_error(step + "; clickable: " + session.clickables());
    };
    // The first launch ends on the intro, which a few clicks take to the menu's world choice.
    if (!session.runUntil([&] { return session.clickable("IntroScriptActions") || session.clickable("NewGame"); }, 15))
        fail("the intro never came");
    TutorialGui::turnOffTutorial();
    // Bounded at 10 clicks, half a second of game time apart, so an intro that never ends can't
    // hang the run.
    for (int i = 0; i < 10 && session.clickable("IntroScriptActions"); ++i) {
        session.click("IntroScriptActions");
        session.run(0.5);
    }
    if (session.runUntil(mulverReady, 5)) return;
    if (session.clickable("NewGame")) session.click("NewGame");
    // The condition also does the clicking. The wait ends with the first click that lands, or
    // without one if the Mulver is already in play.
    if (!session.runUntil([&] { return mulverReady() || clickFirst(session, {"PlayGrass", "Slot1", "Slot0"}); }, 10))
        fail("the world choice never came");
    if (!session.runUntil(mulverReady, 20)) fail("the grass game never started");
}

bool mulverReady() {
    Player* player = livePlayer();
    return player && player->isReadyToPlay() && !player->isPlayerDead();
}

bool teleport(GameSession& session, int column, int row) {
    // A refused move fails at once; otherwise the Mulver gets up to 5 seconds of game time to be
    // ready again.
    if (!app::teleportMulver(column, row)) return false;
    return session.runUntil(mulverReady, 5);
}

void setCell(int column, int row, int code) {
    if (!GameWorldHelper::setWorld(column, row, MineralType(code))) return;
    if (GameWorld* world = GameController::getGameWorld()) {
        // A cell outside the laid-out grid may have no tile; its code is still written and the
        // colliders around it are still updated.
        if (Field* tile = world->getField(column, row)) {
            tile->refreshFieldAndReupdate();
            tile->updateFieldActions();
        }
        world->updateCollidersAround(column, row);
    }
}

void refill() {
    GameSaveData* slot = RuvOruz::game();
    if (!slot) return;
    auto& bars = ensure(slot->activeProgressBars);
    // The slot may hold fewer than two bars, and both indices are written below. Bar 0 is the life
    // that setLife() sets.
    if (bars.size() < 2) bars.resize(2);
    bars[0] = 1e6f;
    bars[1] = 1e6f;
}

void setLife(float life) {
    GameSaveData* slot = RuvOruz::game();
    if (!slot) return;
    auto& bars = ensure(slot->activeProgressBars);
    // Resized only when empty, so bars that already exist keep their values.
    if (bars.empty()) bars.resize(2);
    bars[0] = life;
}

int mulverColumn() {
    Player* player = livePlayer();
    return player ? player->getPlayerFieldX() : -1;
}

int mulverRow() {
    Player* player = livePlayer();
    return player ? player->getPlayerFieldY() : -1;
}

} // namespace bench::play
