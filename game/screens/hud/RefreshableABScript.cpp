/*
 * Runs the quick slots, which show one item each and use it on a tap. The save decides which item
 * sits at a slot's position, and updateText rereads it each frame, so a slot follows changes made
 * elsewhere. A tap goes through onRunAction, which starts the cooldown, takes the item from the
 * count and then calls runEffect. With removeOnTap set, a tap on a filled slot takes the item out
 * of it instead. The menu script at the end forwards a numbered action to its slot.
 */
#include "game/screens/hud/RefreshableABScript.h"

#include "framework/localization/KVOLoc.h"
#include "framework/logging/KVOLogController.h"
#include "game/screens/hud/ButtonStates.h"
#include "game/screens/hud/GameActions.h"
#include "game/screens/hud/GameScreenServices.h"
#include "game/screens/hud/SlotValues.h"
#include "game/state/ActionButtonType.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/rules/CombatLogic.h"
#include "game/state/rules/PlayerLogic.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"

#include <exception>
#include <string>

MULVER_REGISTER_COMPONENT(RefreshableABScript)
MULVER_REGISTER_COMPONENT(GameActionMenuScript)

namespace {

GameScreenServices& services() { return GameScreenServices::get(); }

/// The count of item `type`, or none when the slot keeps no count for it.
std::int16_t* countOf(GameSaveData& save, int type) { return slotValue(save.activeAction, type); }

void post(const char* key) {
    if (auto* hud = GameActions::find()) hud->showActionAs(KVOLoc::Get(key), ActionTextType::ACTION_INFO, false);
}

/// The count stands on a plate of its own, which an empty count takes away with it.
void showCount(platform::Label* count, const std::string& text) {
    if (!count) return;
    count->setText(text);
    // The two flags are equal exactly when the plate is in the wrong state, such as active with an
    // empty text, so setActive is called only on a change.
    if (count->object().activeSelf() == text.empty()) count->object().setActive(!text.empty());
}

void refill(GameSaveData& save, int bar, float fraction) {
    float* active = slotValue(save.activeProgressBars, bar);
    const float* max = slotValue(save.maxProgressBars, bar);
    // Nothing is refilled when the save lacks either value.
    if (active && max) *active = PlayerLogic::getRefilledBar(*active, *max, fraction);
}

} // namespace

void RefreshableABScript::describe(platform::Describe<RefreshableABScript>& d) {
    d.field("btnPosId", &RefreshableABScript::btnPosId)
        .field("removeOnTap", &RefreshableABScript::removeOnTap)
        .field("numberOfItems", &RefreshableABScript::numberOfItems)
        .field("spriteButton", &RefreshableABScript::spriteButton)
        .field("refreshButton", &RefreshableABScript::refreshButton);
    d.handler("onRunAction", &RefreshableABScript::onRunAction);
}

void RefreshableABScript::onCreated() {
    btn = object().get<platform::Button>();
    if (auto* overlay = refreshButton.get()) {
        overlay->fillAmount = 0;
        overlay->object().setActive(false);
    }
}

platform::Button* RefreshableABScript::getButton() {
    // Looks the button up itself if it is needed before onCreated has set `btn`.
    if (!cachedButton) cachedButton = btn ? btn : platform::Ref<platform::Button>(object().get<platform::Button>());
    return cachedButton.get();
}

void RefreshableABScript::setButtonEnabled(bool enabled) {
    if (auto* button = getButton()) setButtonUsable(*button, enabled);
}

void RefreshableABScript::onFrame() {
    updateText();
    auto* overlay = refreshButton.get();
    if (waitingTime <= 0) {
        // Runs on the first frame after the wait has run out and clears what is left of the
        // overlay.
        if (overlay && overlay->object().activeSelf()) {
            overlay->fillAmount = 0;
            overlay->object().setActive(false);
        }
        return;
    }
    const float frame = platform::frameTime().deltaTime;
    auto* save = RuvOruz::game();
    // The overlay empties in step with the wait: with a 3 s wait, a 0.03 s frame removes 0.01 of
    // the fill.
    if (overlay && save && save->activeWaitingTime > 0) overlay->fillAmount -= frame / save->activeWaitingTime;
    waitingTime -= frame;
}

bool RefreshableABScript::isUsable(int type) {
    // Checked before boss mode, since boss mode lets everything else through.
    if (isIgnoredNow(type)) return false;
    if (RuvOruz::isBossMode) return true;
    if (services().mulverBusy()) return false;
    // Depends on the order of the enum: each type numbered from BombSmall upwards needs the Mulver
    // to stand still.
    if (type >= int(ActionButtonType::BombSmall) && services().mulverMoving()) return false;
    if (type == int(ActionButtonType::WoodHolder))
        return services().cellAt(services().mulverFieldX(), services().mulverFieldY()) == AIR;
    return true;
}

bool RefreshableABScript::isIgnoredNow(int type) {
    const bool bomb = type == int(ActionButtonType::BombSmall) || type == int(ActionButtonType::BombHuge);
    return bomb && CombatLogic::isBombIgnored(RuvOruz::isBossMode, RuvOruz::isUserFrozen);
}

void RefreshableABScript::updateText() {
    auto* save = RuvOruz::game();
    if (!save) return;
    const int t = save->getActionIdForPos(btnPosId);
    activeActionButtonType = t;
    auto* count = numberOfItems.get();
    auto* icon = spriteButton.get();
    // The cast turns a negative id into a very large number, so one comparison catches both kinds
    // of empty slot.
    if (unsigned(t) > EMPTY_SLOT_ABOVE) {
        if (auto* button = getButton(); button && button->state() != platform::ButtonState::Disabled)
            button->setState(platform::ButtonState::Disabled);
        if (icon) {
            icon->setSprite("");
            icon->object().setActive(false);
        }
        showCount(count, "");
        return;
    }
    if (icon) {
        const std::string name = services().actionSprite(t);
        // A sprite without a name would fill the slot with its colour.
        icon->object().setActive(!name.empty());
        if (icon->spriteName() != name) icon->setSprite(name);
    }
    const std::int16_t* items = countOf(*save, t);
    showCount(count, items ? std::to_string(*items) : std::string());
    if (removeOnTap) {
        // Stays enabled even at a count of 0, so a used-up item can still be taken out.
        setButtonEnabled(true);
        return;
    }
    // disableButtonForTime has switched the button off; going on would switch it back on during
    // the wait.
    if (isCoolingDown()) return;
    try {
        setButtonEnabled(items && *items > 0 && isUsable(t));
    } catch (const std::exception& error) { KVOLogController::logw(std::string("quick slot: ") + error.what()); }
}

void RefreshableABScript::disableButtonForTime() {
    auto* save = RuvOruz::game();
    waitingTime = save ? save->activeWaitingTime : 0;
    if (auto* overlay = refreshButton.get()) {
        overlay->object().setActive(true);
        overlay->fillAmount = 1;
    }
    setButtonEnabled(false);
}

void RefreshableABScript::removeOnTapItem() {
    auto* save = RuvOruz::game();
    if (!save) return;
    services().playBtnBack();
    save->setActionAsInActive(ActionButtonType(save->getActionIdForPos(btnPosId)));
}

void RefreshableABScript::onRunAction() {
    auto* save = RuvOruz::game();
    if (!save) return;
    const int t = save->getActionIdForPos(btnPosId);
    // Comes before the removeOnTap check, so an empty slot opens the item choice in either mode.
    // The callback captures nothing and so does not depend on this slot still existing.
    if (unsigned(t) > 254) {
        services().pauseGame();
        services().openUserPanel(ITEM_CHOICE_TAB, [] { GameScreenServices::get().resumeGame(); });
        return;
    }
    if (removeOnTap) {
        removeOnTapItem();
        return;
    }
    if (isCoolingDown() || !services().isGameRunning()) return;
    // A tap may reach a slot before its redraw has disabled it.
    if (isIgnoredNow(t)) return;
    try {
        std::int16_t* items = countOf(*save, t);
        if (!items || *items <= 0) {
            // Brings a negative count back to 0.
            if (items) *items = 0;
            return;
        }
        // The cooldown starts before updateText runs below, so that redraw shows the new count
        // without enabling the button again.
        disableButtonForTime();
        const auto type = ActionButtonType(t);
        // These two are not charged on the tap: teleport only opens its screen here, and the wood
        // holder is charged in runEffect once it has been placed.
        if (type != ActionButtonType::Teleport && type != ActionButtonType::WoodHolder) --*items;
        if (auto* facade = RuvOruz::get()) facade->requestSaveNow();
        updateText();
        runEffect(t);
    } catch (const std::exception& error) { KVOLogController::logw(std::string("quick slot use: ") + error.what()); }
}

void RefreshableABScript::runEffect(int t) {
    // Needs a loaded save; onRunAction has checked for one before calling.
    auto& save = *RuvOruz::game();
    switch (ActionButtonType(t)) {
    case ActionButtonType::MedKit:
        post("action_repaired_kit");
        // Bar 0 is life and bar 1 is fuel here, the reverse of the numbers openRefill takes.
        refill(save, 0, 0.4f);
        break;
    case ActionButtonType::Fuel:
        post("action_fuel_tank");
        refill(save, 1, 0.3f);
        break;
    case ActionButtonType::Teleport:
        if (auto* hud = GameActions::find()) hud->onShowTeleportScript();
        break;
    case ActionButtonType::BombSmall:
        post("action_bomb");
        services().destroyNearPlayer(1);
        break;
    case ActionButtonType::BombHuge:
        post("action_huge_bomb");
        services().destroyNearPlayer(2);
        break;
    case ActionButtonType::WoodHolder:
        // A holder that could not be placed costs nothing and posts no message.
        if (services().useWoodenHolder(services().mulverFieldX(), services().mulverFieldY())) {
            if (auto* items = countOf(save, t)) --*items;
            updateText();
            post("action_wood_holder");
        }
        break;
    default: break;
    }
}

void GameActionMenuScript::describe(platform::Describe<GameActionMenuScript>& d) {
    d.field("actionButtons", &GameActionMenuScript::actionButtons);
}

void GameActionMenuScript::onGoAction(int actionNumber) {
    // The negative check must come before the cast, and numbers outside the list are ignored.
    if (actionNumber < 0 || std::size_t(actionNumber) >= actionButtons.size()) return;
    if (auto* slot = actionButtons[std::size_t(actionNumber)].get()) slot->onRunAction();
}
