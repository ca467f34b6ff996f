/*
 * Draws one row of the teleport list and carries out its jump. `initButton()` takes the row id
 * from `getBtnId()`; until then it is `EMPTY_ROW` and a click does nothing. The id alone picks the
 * texts, the sprite and the target. Base rows read their cell and built flag from the current save
 * at each use, so no copy here can go stale.
 */
#include "game/screens/dialogs/ButtonTeleportToBaseScript.h"

#include "framework/localization/KVOLoc.h"
#include "game/screens/hud/GameActions.h"
#include "game/screens/hud/GameScreenServices.h"
#include "game/screens/hud/SlotValues.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"

#include <string>

MULVER_REGISTER_COMPONENT(ButtonTeleportToBaseScript)

namespace {

constexpr platform::Vec2 LEFT_STATION_AT{79, 2};
constexpr platform::Vec2 RIGHT_STATION_AT{108, 2};

/// The cell of base `index`, when the slot knows it.
const std::array<std::int32_t, 2>* baseCell(int index) {
    auto* save = RuvOruz::game();
    return save ? slotValue(save->basePosition, index) : nullptr;
}

bool isBuilt(int index) {
    auto* save = RuvOruz::game();
    return save && slotFlag(save->activeBaseBuilded, index);
}

} // namespace

void ButtonTeleportToBaseScript::describe(platform::Describe<ButtonTeleportToBaseScript>& d) {
    d.field("tvTitle", &ButtonTeleportToBaseScript::tvTitle)
        .field("tvDesc", &ButtonTeleportToBaseScript::tvDesc)
        .field("imageSprite", &ButtonTeleportToBaseScript::imageSprite)
        .field("btnInside", &ButtonTeleportToBaseScript::btnInside);
    d.handler("onClickedTeleport", &ButtonTeleportToBaseScript::onClickedTeleport);
}

void ButtonTeleportToBaseScript::onAwake() {}

void ButtonTeleportToBaseScript::initButton() {
    baseID = getBtnId();
    refresh();
}

void ButtonTeleportToBaseScript::refresh() {
    if (baseID == EMPTY_ROW) {
        // An empty row is hidden here, but a later refresh with a real id does not show it again.
        object().setActive(false);
        return;
    }
    auto show = [&](bool usable, const char* title, const std::string& description, const char* sprite) {
        if (auto* button = btnInside.get()) {
            button->setIsEnabled(usable);
            button->setState(usable ? platform::ButtonState::Normal : platform::ButtonState::Disabled, true);
        }
        if (auto* label = tvTitle.get()) label->setText(KVOLoc::Get(title));
        if (auto* label = tvDesc.get()) label->setText(description);
        if (auto* image = imageSprite.get()) image->setSprite(sprite);
    };
    // `EMPTY_ROW` is negative too, so it has to be ruled out before this test.
    if (baseID < 0) {
        show(true, "dialog_teleport_surface_base",
             KVOLoc::Get(baseID == LEFT_STATION ? "dialog_teleport_left_site" : "dialog_teleport_right_site"),
             "buildings/station_shop");
    } else if (isBuilt(baseID)) {
        const auto* cell = baseCell(baseID);
        // The cell's second number is the depth: cell {12, 40} reads "- 40 M", and a built base
        // with no known cell reads "- 0 M".
        show(true, "dialog_teleport_built", "- " + std::to_string(cell ? (*cell)[1] : 0) + " M", "buildings/base");
    } else {
        show(false, "dialog_teleport_unbuilt", KVOLoc::Get("dialog_teleport_unknown"), "buildings/base_site");
    }
}

void ButtonTeleportToBaseScript::onClickedTeleport() {
    auto& services = GameScreenServices::get();
    // `refresh()` does not consult `canTeleport()`, so an enabled row can still refuse at the
    // click.
    if (baseID == EMPTY_ROW || !services.canTeleport()) return;
    platform::Vec2 target;
    if (baseID == RIGHT_STATION) {
        target = RIGHT_STATION_AT;
    } else if (baseID == LEFT_STATION) {
        target = LEFT_STATION_AT;
    } else if (const auto* cell = baseCell(baseID)) {
        // Cell rows count downwards as positive numbers while world y falls below the surface,
        // hence the minus: with boxes of 2 by 2, cell {12, 40} becomes (24, -80).
        target = {float((*cell)[0]) * RuvOruz::worldBoxSize.x, -(float((*cell)[1]) * RuvOruz::worldBoxSize.y)};
    } else {
        // A base with no known cell stops here, before the player is moved or a message is shown.
        return;
    }
    services.teleportTo(target.x, target.y);
    if (auto* hud = GameActions::find())
        hud->showActionAs(KVOLoc::Get("action_teleport"), ActionTextType::ACTION_INFO, true);
    notifyParentWithId(-1);
}
