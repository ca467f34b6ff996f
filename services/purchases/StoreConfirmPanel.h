#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"
#include "platform/services/StoreService.h"

#include <functional>

namespace platform {
class Label;
}

/// The local store's confirmation: the product and its price, and that no money is charged.
class StoreConfirmPanel : public TulvoPanel {
    MULVER_COMPONENT(StoreConfirmPanel, TulvoPanel)
public:
    static constexpr const char* templatePath = "NEWUI/StoreConfirm";
    static constexpr const char* panelName = "StoreConfirm";

    platform::Ref<platform::Label> tvProduct;
    platform::Ref<platform::Label> tvPrice;

    static void describe(platform::Describe<StoreConfirmPanel>& d);

    /// The confirmer the local store uses. Without the panel's template the purchase is cancelled.
    static void present(const platform::StoreProduct& product, std::function<void(bool buy)> answer);

    void onClickBuy() { end(true); }
    void onClickCancel() { end(false); }
    void onClickClose() override { end(false); }

private:
    void end(bool buy);

    std::function<void(bool)> answer_;
    bool raised_ = false;
};
