/*
 * Builds one text from all question and answer pairs whenever the view is enabled, and swaps
 * itself for the main menu when closed.
 */
#include "game/screens/menu/FaqView.h"

#include "framework/localization/KVOLoc.h"
#include "game/screens/menu/StartActions.h"
#include "platform/ui/Label.h"

MULVER_REGISTER_COMPONENT(FaqView)

void FaqView::describe(platform::Describe<FaqView>& d) {
    d.field("tvText", &FaqView::tvText).handler("onClickClose", &FaqView::onClickClose);
}

std::string FaqView::faqText() {
    std::string text;
    for (int i = 0; i < QUESTIONS; ++i) {
        // The blank line goes before every entry but the first, so none trails the text.
        if (i > 0) text += "\n\n";
        text += "[6a4630]" + KVOLoc::Get("faq_q_", i) + "[-]\n" + KVOLoc::Get("faq_a_", i);
    }
    return text;
}

void FaqView::onEnabled() {
    if (tvText) tvText->setText(faqText());
}

void FaqView::onClickClose() {
    object().setActive(false);
    if (StartActions* menu = StartActions::create()) menu->onShow();
}
