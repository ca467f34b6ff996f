// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"
#include <functional>

class TutorialGui : public TulvoPanel {
    MULVER_COMPONENT(TutorialGui, TulvoPanel)
public:
    static TutorialGui* create();
    std::function<void()> endDelegate;
    int currentOpenTutorial = -1;
    void onShowTutorial(int tutorial);
    void onGoNextWithTutorial();
    static bool canShowTutorialFor(int tutId);
    static void turnOffTutorialFor(int type);
    static void turnOffTutorial();
};
