#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

#include <cstdint>
#include <limits>

namespace platform {
class Label;
}

/// The world map: while it is open the map camera replaces the main one and the depth under its view is shown.
class MapActions : public TulvoPanel {
    MULVER_COMPONENT(MapActions, TulvoPanel)
public:
    platform::Ref<platform::Label> tvHeight;
    std::int32_t shownDeep = std::numeric_limits<std::int32_t>::min();

    static void describe(platform::Describe<MapActions>& d);
    static MapActions* create();

    MapActions* onShowMap();
    void showOnPlayerPosition();
    void refreshHeightLabel();

    void onClickClose() override;
    void onLateFrame() override;
};
