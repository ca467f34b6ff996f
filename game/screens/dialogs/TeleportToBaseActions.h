#pragma once

#include "framework/gui/KVOGridGuiPanelInterface.h"

#include <cstdint>
#include <string>

namespace platform {
class ScrollView;
}

/// The teleport targets: the two surface stations and every built base.
class TeleportToBaseActions : public TulvoGridPanel {
    MULVER_COMPONENT(TeleportToBaseActions, TulvoGridPanel)
public:
    /// Rows before the bases: the left and the right surface station.
    static constexpr int STATION_ROWS = 2;

    platform::Ref<platform::ScrollView> scrollView;

    static void describe(platform::Describe<TeleportToBaseActions>& d);
    static TeleportToBaseActions* create();
    /// The name of the row that leads to base `baseId` (negative: a surface station).
    static std::string rowName(int baseId);

    void onClickedInfo();

    /// A chosen target: the list closes and one teleport is taken.
    void onNotifyFromButton(int btnID, int actionID) override;
    /// The same notification with its row; the first one has done the work.
    void onNotifyFromButton(int, int, platform::SceneObject*) override {}
    void onShowUpdate() override;
    void onAwake(KVOData* data) override;
    void OnCreateButton(platform::SceneObject& newButton, int position) override;
    void OnUpdateButton(platform::SceneObject& updateButton, int position) override;
};
