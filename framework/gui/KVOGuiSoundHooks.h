#pragma once

#include <functional>

/// The sounds the toolkit asks for; the app points them at the sound factory. Empty: silence.
struct KVOGuiSoundHooks {
    static inline std::function<void()> playClickButton;
    static inline std::function<void()> playChangeTab;

    static void clickButton() {
        if (auto play = playClickButton) play();
    }
    static void changeTab() {
        if (auto play = playChangeTab) play();
    }
};
