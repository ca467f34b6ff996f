// provisional: completed by its owner
#include "game/screens/store/SpecialOfferDialogGUI.h"

MULVER_REGISTER_COMPONENT(SpecialOfferDialogGUI)

SpecialOfferDialogGUI* SpecialOfferDialogGUI::create() { return KVOGuiPanelInterface::create<SpecialOfferDialogGUI>("NEWUI/SpecialOfferDialogGUI", "SpecialOfferDialogGUI"); }
