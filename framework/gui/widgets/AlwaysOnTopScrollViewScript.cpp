/*
 * Resets a scroll view's position at creation and once more at start, using the view set in the
 * template or else the one on its own object; without either it does nothing.
 */
#include "framework/gui/widgets/AlwaysOnTopScrollViewScript.h"

MULVER_REGISTER_COMPONENT(AlwaysOnTopScrollViewScript)

void AlwaysOnTopScrollViewScript::describe(platform::Describe<AlwaysOnTopScrollViewScript>& d) {
    d.field("scrollView", &AlwaysOnTopScrollViewScript::scrollView);
}

void AlwaysOnTopScrollViewScript::onCreated() {
    if (!scrollView) scrollView = object().get<platform::ScrollView>();
    if (auto* view = scrollView.get()) view->resetPosition();
}

void AlwaysOnTopScrollViewScript::onStarted() {
    if (auto* view = scrollView.get()) view->resetPosition();
}
