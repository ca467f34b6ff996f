/*
 * Fills a message panel with a text, a title and an icon, then shows it. Widgets that are not set
 * are skipped, so a layout may omit any of them.
 */
#include "game/screens/menu/InfoDialogAction.h"

#include "platform/core/Utf8.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"

MULVER_REGISTER_COMPONENT(InfoDialogAction)

void InfoDialogAction::describe(platform::Describe<InfoDialogAction>& d) {
    d.field("tvMessage", &InfoDialogAction::tvMessage)
        .field("tvName", &InfoDialogAction::tvName)
        .field("icoSprite", &InfoDialogAction::icoSprite);
}

InfoDialogAction* InfoDialogAction::create() {
    return KVOGuiPanelInterface::create<InfoDialogAction>("NEWUI/InfoDialogAction", "InfoDialogAction");
}

InfoDialogAction* InfoDialogAction::onShowAs(const std::string& message, const std::string& name,
                                             const std::string& textureName) {
    // The content is set before onShow, so the panel never opens with old texts.
    showInfoMessage(message, name, textureName);
    destroyOnHide = true;
    onShow();
    return this;
}

void InfoDialogAction::showInfoMessage(const std::string& message, const std::string& name,
                                       const std::string& textureName) {
    // The length is counted in characters: 149 gets three line breaks appended, 150 stays
    // unchanged, and an accented two-byte letter counts once.
    const std::string shown = platform::utf8Length(message) < SHORT_MESSAGE ? message + "\n\n\n" : message;
    if (icoSprite) icoSprite->sprite = platform::SpriteName(textureName);
    if (tvMessage) tvMessage->setText(shown);
    if (tvName) tvName->setText(name);
}
