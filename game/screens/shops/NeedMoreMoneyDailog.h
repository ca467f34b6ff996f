#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

#include <cstdint>

namespace platform {
class Label;
}

/// The money-back offer after a costly upgrade: one rewarded ad gives the whole price back. At most once a run.
class NeedMoreMoneyDailog : public TulvoPanel {
    MULVER_COMPONENT(NeedMoreMoneyDailog, TulvoPanel)
public:
    static inline bool wasShownThisSession = false;

    platform::Ref<platform::Label> lMoney;
    platform::Ref<platform::SceneObject> btnRestoreMoney;
    std::int64_t toAdd = 0;

    static void describe(platform::Describe<NeedMoreMoneyDailog>& d);
    static NeedMoreMoneyDailog* create();

    NeedMoreMoneyDailog* onShowFor(std::int64_t amount);
    void onClickedWatched();
};
