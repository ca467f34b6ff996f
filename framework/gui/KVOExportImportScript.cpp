/*
 * Registers the two panel component types, which inherit their behaviour from
 * KVOGuiPanelInterface.
 */
#include "framework/gui/KVOExportImportScript.h"

MULVER_REGISTER_COMPONENT(KVOExportImportScript)
MULVER_REGISTER_COMPONENT(TulvoExportImportUI)
