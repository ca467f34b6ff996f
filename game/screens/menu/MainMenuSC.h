#pragma once

#include "framework/scene/KVOGameSceneController.h"

#include <functional>

class KVOGuiPanelInterface;

/// The main menu scene's controller: it makes the menu's panels when the scene is created, shows the main
/// menu panel when the scene starts and again whenever one of the menu's screens closes, and quits the game
/// on the back key.
class MainMenuSC : public KVOGameSceneController {
    MULVER_COMPONENT(MainMenuSC, KVOGameSceneController)
public:
    static void describe(platform::Describe<MainMenuSC>& d);

    /// The frequently-asked-questions view, inactive until asked for; it closes itself.
    platform::Ref<platform::SceneObject> faqUI;

    /// The controller of the running menu scene; null elsewhere.
    static MainMenuSC* get();

    /// What quitting does; tests replace it, null puts the application's own quit back.
    static void setQuitAction(std::function<void()> quit);
    static void quitGame();

    /// Every menu panel hidden, `panel` shown; whatever it answers shows the main menu again.
    static void showOverMenu(KVOGuiPanelInterface* panel);
    /// Every registered panel hidden, when a menu scene runs.
    static void hideAllMenuUI();

    void hideAllUI() override;
    void enableAllUIForCreate() override;
    void resume() override;
    void start() override;
    void onShowFAQ();

    void onCreated() override;
    void onStarted() override { startGame(); }
    void onLateFrame() override;
    void onDestroyed() override;
};
