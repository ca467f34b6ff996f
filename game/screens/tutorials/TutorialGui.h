// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"
#include <functional>

class TutorialGui : public TulvoPanel {
    MULVER_COMPONENT(TutorialGui, TulvoPanel)
public:
    int currentOpenTutorial = -1;

    void onGoNextWithTutorial();
    static TutorialGui* create();
    std::function<void()> endDelegate;
    void onShowTutorial(int tutorial);
    static bool canShowTutorialFor(int tutId);
    static void turnOffTutorialFor(int type);
    static void turnOffTutorial();
};
