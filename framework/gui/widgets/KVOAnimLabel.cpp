/*
 * Shows short texts in floating copies taken from a pool that is filled at creation. The public
 * methods differ only in whether they replace the label's text and which text they send to
 * `popUp`, which drops it when no copy is free.
 */
#include "framework/gui/widgets/KVOAnimLabel.h"

#include "platform/ui/Tween.h"

MULVER_REGISTER_COMPONENT(KVOAnimLabel)

void KVOAnimLabel::describe(platform::Describe<KVOAnimLabel>& d) {
    d.field("labelNumber", &KVOAnimLabel::labelNumber).field("templateLabel", &KVOAnimLabel::templateLabel);
}

void KVOAnimLabel::onCreated() {
    labelNormal = object().get<platform::Label>();
    pool_.create(object(), templateLabel.get(), labelNumber);
}

void KVOAnimLabel::popUp(const std::string& text) {
    platform::SceneObject* copy = pool_.freeCopy();
    if (!copy) return;
    auto* tween = copy->get<platform::Tween>();
    if (!tween) return;
    if (auto* label = copy->getInChildren<platform::Label>(true)) label->setText(text);
    // A reused copy is rewound before it is switched on, so it does not appear where its last
    // flight ended.
    tween->resetToBeginning();
    copy->setActive(true);
    tween->playForward();
}

void KVOAnimLabel::addTopText(const std::string& newText) {
    if (auto* label = labelNormal.get()) {
        // The old text must be sent off before the next line overwrites it.
        popUp(label->text);
        label->setText(newText);
    }
}

void KVOAnimLabel::showPopText(const std::string& newText) { popUp(newText); }

void KVOAnimLabel::updateText(const std::string& newText) {
    if (auto* label = labelNormal.get()) label->setText(newText);
}
