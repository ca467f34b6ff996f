// provisional: completed by its owner
#include "game/screens/menu/InfoDialogAction.h"

MULVER_REGISTER_COMPONENT(InfoDialogAction)

InfoDialogAction* InfoDialogAction::create() { return nullptr; }
InfoDialogAction* InfoDialogAction::onShowAs(const std::string&, const std::string&, const std::string&) {
    return this;
}
