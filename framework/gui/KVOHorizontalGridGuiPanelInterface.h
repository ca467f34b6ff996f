#pragma once

#include "framework/gui/KVOInfinityGridPanel.h"

/// The horizontal twin of the recycled list panel.
class KVOHorizontalGridGuiPanelInterface : public KVOInfinityGridPanel<KVOInfinityHorizontalGridScript> {
    MULVER_COMPONENT(KVOHorizontalGridGuiPanelInterface, KVOGuiPanelInterface)
public:
    static void describe(platform::Describe<KVOHorizontalGridGuiPanelInterface>& d) { describeList(d); }
};
