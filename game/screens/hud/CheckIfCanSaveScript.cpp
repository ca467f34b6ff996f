/*
 * Keeps two buttons in step with the boss fight and prints the new-life price once. The refreshing
 * components poll RuvOruz instead of being told of changes, and setButtonUsable makes the repeated
 * calls cheap by writing only differences.
 */
#include "game/screens/hud/CheckIfCanSaveScript.h"

#include "game/screens/hud/ButtonStates.h"
#include "game/state/Config.h"
#include "game/state/RuvOruz.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <string>

MULVER_REGISTER_COMPONENT(CheckIfCanSaveScript)
MULVER_REGISTER_COMPONENT(CheckIfWeCanBuyLifeScript)
MULVER_REGISTER_COMPONENT(ShowDiamondCostScript)

void CheckIfCanSaveScript::onCreated() {
    updateNumberPerSecond = 2;
    btn = object().get<platform::Button>();
    if (auto* button = btn.get()) button->setIsEnabled(true);
}

void CheckIfCanSaveScript::customUpdate() {
    if (auto* button = btn.get()) setButtonUsable(*button, !RuvOruz::isBossMode);
}

void CheckIfWeCanBuyLifeScript::describe(platform::Describe<CheckIfWeCanBuyLifeScript>& d) {
    d.field("btnScript", &CheckIfWeCanBuyLifeScript::btnScript)
        .field("objDiamond", &CheckIfWeCanBuyLifeScript::objDiamond);
}

void CheckIfWeCanBuyLifeScript::customUpdate() {
    const bool bossAlive = RuvOruz::activeBossLife > 0;
    // The mark is touched only when its state differs, as this runs on every refresh.
    if (auto* mark = objDiamond.get(); mark && mark->activeSelf() != bossAlive) mark->setActive(bossAlive);
    // Without a living boss the button is usable whatever the diamonds; with one, exactly
    // NEW_LIFE_COST is enough.
    if (auto* button = btnScript.get())
        setButtonUsable(*button, !bossAlive || RuvOruz::getDiamonds() >= Config::NEW_LIFE_COST);
}

void ShowDiamondCostScript::describe(platform::Describe<ShowDiamondCostScript>& d) {
    d.field("tvLabel", &ShowDiamondCostScript::tvLabel);
}

void ShowDiamondCostScript::onCreated() {
    if (auto* label = tvLabel.get()) label->setText(std::to_string(Config::NEW_LIFE_COST));
}
