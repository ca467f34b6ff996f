/*
 * Asks the player to confirm a purchase and passes the decision to a callback. present() stores
 * the callback and shows the panel; the click handlers finish through end(), which hides it and
 * answers.
 */
#include "services/purchases/StoreConfirmPanel.h"

#include "framework/logging/KVOLogController.h"
#include "platform/ui/Label.h"
#include "services/StandInOverlay.h"

MULVER_REGISTER_COMPONENT(StoreConfirmPanel)

void StoreConfirmPanel::describe(platform::Describe<StoreConfirmPanel>& d) {
    d.field("tvProduct", &StoreConfirmPanel::tvProduct).field("tvPrice", &StoreConfirmPanel::tvPrice);
    d.handler("onClickBuy", &StoreConfirmPanel::onClickBuy).handler("onClickCancel", &StoreConfirmPanel::onClickCancel);
}

void StoreConfirmPanel::present(const platform::StoreProduct& product, std::function<void(bool)> answer) {
    StoreConfirmPanel* panel = KVO::create<StoreConfirmPanel>(templatePath, panelName);
    if (!panel) {
        KVOLogController::logw("The store's confirmation has no panel; the purchase is cancelled");
        if (answer) answer(false);
        return;
    }
    // A question still open on this panel is answered with false before its callback is replaced;
    // otherwise that caller would wait forever.
    panel->end(false);
    panel->answer_ = std::move(answer);
    if (platform::Label* label = panel->tvProduct.get()) label->setText(product.localizedTitle);
    if (platform::Label* label = panel->tvPrice.get()) label->setText(product.localizedPrice);
    if (!std::exchange(panel->raised_, true)) StandInOverlay::raise(panel->object());
    panel->onShow();
}

void StoreConfirmPanel::end(bool buy) {
    // Emptying answer_ before the call makes a second click, or a callback that presents again,
    // harmless to this answer.
    auto answer = std::exchange(answer_, {});
    if (!answer) return;
    onHide();
    answer(buy);
}
