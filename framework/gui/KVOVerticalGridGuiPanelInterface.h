#pragma once

#include "framework/gui/KVOInfinityGridPanel.h"

/// The vertical recycled list panel; screens derive from its concrete form.
class KVOVerticalGridGuiPanelInterface : public KVOInfinityGridPanel<KVOInfinityVerticalGridScript> {
    MULVER_COMPONENT(KVOVerticalGridGuiPanelInterface, KVOGuiPanelInterface)
public:
    static void describe(platform::Describe<KVOVerticalGridGuiPanelInterface>& d) { describeList(d); }
};

class TulvoVerticalGridPanel : public KVOVerticalGridGuiPanelInterface {
    MULVER_COMPONENT(TulvoVerticalGridPanel, KVOVerticalGridGuiPanelInterface)
};
