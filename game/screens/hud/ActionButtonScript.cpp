/*
 * Shows how many items of one type the slot holds, and for ActionButtonScript also spends them.
 * Both components read the count through countOf on each refresh, so a change made elsewhere in
 * the slot appears without any notice. A click lowers the slot's own number, asks for a save and
 * redraws.
 */
#include "game/screens/hud/ActionButtonScript.h"

#include "game/screens/hud/ButtonStates.h"
#include "game/screens/hud/GameScreenServices.h"
#include "game/screens/hud/SlotValues.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"

#include <string>

MULVER_REGISTER_COMPONENT(ActionButtonScript)
MULVER_REGISTER_COMPONENT(ActionNumberScript)

namespace {

// Points into the slot's own array, so a write through it changes the save data. Null without a
// slot; callers must check.
std::int16_t* countOf(ActionButtonType type) {
    auto* save = RuvOruz::game();
    const int t = int(type);
    return save ? slotValue(save->activeAction, t) : nullptr;
}

} // namespace

void ActionButtonScript::describe(platform::Describe<ActionButtonScript>& d) {
    d.field("numberOfItems", &ActionButtonScript::numberOfItems)
        .field("actionButtonType", &ActionButtonScript::actionButtonType)
        .field("spriteButton", &ActionButtonScript::spriteButton);
    d.handler("onRunAction", &ActionButtonScript::onRunAction);
}

void ActionButtonScript::onStarted() {
    updateNumberPerSecond = 10;
    btn = object().get<platform::Button>();
    if (auto* icon = spriteButton.get()) icon->setSprite(GameScreenServices::get().actionSprite(int(actionButtonType)));
    updateText();
}

void ActionButtonScript::updateText() {
    const std::int16_t* items = countOf(actionButtonType);
    // A missing count reads as 0, which also disables the button.
    const int count = items ? *items : 0;
    if (auto* label = numberOfItems.get()) label->setText(std::to_string(count));
    if (auto* button = btn.get()) setButtonUsable(*button, count > 0);
}

void ActionButtonScript::onRunAction() {
    if (!GameScreenServices::get().isGameRunning()) return;
    std::int16_t* items = countOf(actionButtonType);
    if (!items) return;
    if (*items > 0) {
        --*items;
        if (auto* facade = RuvOruz::get()) facade->requestSaveNow();
        // Redrawn here so that spending the last item disables the button at once, not at the next
        // refresh.
        updateText();
    } else {
        *items = 0;
    }
}

void ActionNumberScript::describe(platform::Describe<ActionNumberScript>& d) {
    d.field("actionButtonType", &ActionNumberScript::actionButtonType)
        .field("numberOfItems", &ActionNumberScript::numberOfItems)
        .field("spriteButton", &ActionNumberScript::spriteButton);
}

void ActionNumberScript::initButtonAs(ActionButtonType type) {
    actionButtonType = type;
    if (auto* icon = spriteButton.get()) icon->setSprite(GameScreenServices::get().actionSprite(int(type)));
    // Draws the count of the new type now instead of leaving the old one until the next refresh.
    customUpdate();
}

void ActionNumberScript::customUpdate() {
    const std::int16_t* items = countOf(actionButtonType);
    if (auto* label = numberOfItems.get()) label->setText(items ? std::to_string(*items) : "0");
}
