/*
 * Writes the id into the label on its own object; without a current game only "ID " is shown.
 */
#include "framework/gui/widgets/IDPrintScript.h"

#include "framework/gui/widgets/KVOWidgetHooks.h"

MULVER_REGISTER_COMPONENT(IDPrintScript)

void IDPrintScript::showId() {
    tvVersion = object().get<platform::Label>();
    auto* game = KVOWidgetHooks::current();
    if (auto* label = tvVersion.get()) label->setText("ID " + (game ? game->uniqueId() : std::string()));
}
