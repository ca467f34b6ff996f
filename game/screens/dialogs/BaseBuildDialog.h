#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

class BuildBaseScript;
namespace platform {
class Label;
}

/// Shows a base site's price in diamonds and, when it has one, in money; its confirm answers `DialogOK`.
class BaseBuildDialog : public TulvoPanel {
    MULVER_COMPONENT(BaseBuildDialog, TulvoPanel)
public:
    platform::Ref<platform::Label> lDiamonds;
    platform::Ref<platform::Label> lMoney;
    platform::Ref<platform::SceneObject> objMoney;

    static void describe(platform::Describe<BaseBuildDialog>& d);
    static BaseBuildDialog* create();

    BaseBuildDialog* onShowFor(BuildBaseScript& baseToBuild);
    void onClickedBuild();
};
