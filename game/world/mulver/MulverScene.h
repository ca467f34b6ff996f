#pragma once

#include <functional>
#include <string_view>

class BossController;
class FactorySoundManager;
class GameActions;
class KVOGameSceneController;

/// What the Mulver reaches of its scene, each part only when it exists: the Mulver never creates a screen.
class MulverScene {
public:
    /// The HUD, once it has been created.
    static GameActions* hud();
    static KVOGameSceneController* controller();
    static BossController* boss();
    /// Runs `play` on the sound factory when there is one.
    static void sound(const std::function<void(FactorySoundManager&)>& play);
    /// The start tutorial is on screen.
    static bool isStartTutorialOpen();
    static void advanceTutorial();
    /// The hash tags are compared by.
    static int tagHash(std::string_view tag);
};
