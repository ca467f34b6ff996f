#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

/// The export and import panel: a hook without behaviour of its own.
class KVOExportImportScript : public KVOGuiPanelInterface {
    MULVER_COMPONENT(KVOExportImportScript, KVOGuiPanelInterface)
};

class TulvoExportImportUI : public KVOExportImportScript {
    MULVER_COMPONENT(TulvoExportImportUI, KVOExportImportScript)
};
