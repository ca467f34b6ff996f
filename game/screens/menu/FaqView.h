#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <string>

namespace platform {
class Label;
}

/// The menu's questions-and-answers view: each time it shows, its text lists every question (highlighted)
/// with its answer; its close button hides it and brings the main menu back.
class FaqView : public KVOBehaviour {
    MULVER_COMPONENT(FaqView, KVOBehaviour)
public:
    static void describe(platform::Describe<FaqView>& d);

    static constexpr int QUESTIONS = 9;

    platform::Ref<platform::Label> tvText;

    static std::string faqText();
    void onClickClose();

    void onEnabled() override;
};
