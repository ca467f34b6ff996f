/*
 * Fills the panel with one base site's prices and turns a press of the build button into a
 * `DialogOK` answer. Both prices are read from the screen services once per showing, before the
 * panel appears, and are not refreshed while it is open.
 */
#include "game/screens/dialogs/BaseBuildDialog.h"

#include "game/screens/hud/GameScreenServices.h"
#include "game/state/RuvOruz.h"
#include "platform/ui/Label.h"

#include <string>

MULVER_REGISTER_COMPONENT(BaseBuildDialog)

void BaseBuildDialog::describe(platform::Describe<BaseBuildDialog>& d) {
    d.field("lDiamonds", &BaseBuildDialog::lDiamonds)
        .field("lMoney", &BaseBuildDialog::lMoney)
        .field("objMoney", &BaseBuildDialog::objMoney);
    d.handler("onClickedBuild", &BaseBuildDialog::onClickedBuild);
}

BaseBuildDialog* BaseBuildDialog::create() {
    return KVOGuiPanelInterface::create<BaseBuildDialog>("NEWUI/BaseBuildDialog", "BaseBuildDialog");
}

BaseBuildDialog* BaseBuildDialog::onShowFor(BuildBaseScript& baseToBuild) {
    auto& services = GameScreenServices::get();
    if (auto* label = lDiamonds.get()) label->setText(std::to_string(services.baseDiamondCost(baseToBuild)));
    const std::int64_t money = services.baseMoneyCost(baseToBuild);
    // A price of 0 or less blanks the label and hides the whole money row; 250 shows "250".
    if (auto* label = lMoney.get()) label->setText(money > 0 ? std::to_string(money) : std::string());
    if (auto* line = objMoney.get()) line->setActive(money > 0);
    onShow();
    return this;
}

void BaseBuildDialog::onClickedBuild() {
    reportAnswer(0, KVODialogButtonType::DialogOK);
    onHide();
    // Saving comes last, so the save includes whatever the answer has changed by then.
    if (auto* facade = RuvOruz::get()) facade->forceSave();
}
