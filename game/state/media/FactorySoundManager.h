#pragma once

#include "framework/audio/KVOFactorySound.h"

#include <string_view>

class KVOAudio;

/// The game's sound factory: one named call per sound the game plays, the engine, flight and drill loops,
/// and the music of each scene. One instance lives with the persistent objects.
class FactorySoundManager : public KVOFactorySound {
    MULVER_COMPONENT(FactorySoundManager, KVOFactorySound)
public:
    static constexpr std::string_view BUTTON_CLICK = "button_click";
    static constexpr std::string_view FOUND_NEW_ITEM = "foundNewItem";
    static constexpr std::string_view HIT = "hit";
    static constexpr std::string_view STONE_FALL = "stone_fall";
    static constexpr std::string_view THROW = "throw";
    static constexpr std::string_view UNAVAILABLE = "unavailable";
    static constexpr std::string_view EXPLOSION_BIG = "explosion_big";
    static constexpr std::string_view EXPLOSION_END = "explosion_end";
    static constexpr std::string_view LOW_FUEL = "low_fuel";
    static constexpr std::string_view SELL_BUY = "sell_buy";
    static constexpr std::string_view UNLOCK = "UNLOCK";
    static constexpr std::string_view MISSION_SUCCESS = "mission_success";
    static constexpr std::string_view DRILL = "drill";
    static constexpr std::string_view ENGINE = "engine";
    static constexpr std::string_view FLY_ENGINE = "fly_engine";
    static constexpr std::string_view MUSIC_BUS = "Music";

    /// The registered sound factory; null before the persistent objects exist.
    static FactorySoundManager* factory();
    static KVOAudio& audio();

    void playClickButton() override;
    void playCloseButton() override;
    void playChangeTab() override;

    void playFoundSomething();
    void playFoundNewItem();
    void playHits();
    void playStone();
    void playThrowItem();
    void playBtnBack();
    void playItemUnavailable();
    void playButton();
    void playButtonForce();
    void playExplosionBig();
    void playExplosionEnd();
    void playExplosionLawaGas();
    void playLowFuel();
    void playBtnSell();
    void playUnlockPlayer();
    void playFinishMission();

    void playDigging();
    void stopDigging();
    /// At most one of the two engine loops sounds: each stops the other before it starts.
    void playEngine();
    void playFlyEngine();
    /// Stops both engine loops, so that neither drones on after a death or into the menu.
    void stopEngine();
    void stopAllSounds();

    /// The scene's music: nothing when it already plays, a one-second fade when another song plays.
    void updateMusic(int sceneID);
    void _playMusic(std::string_view songToPlay);
    void stopMusic();
    /// Around an ad.
    void pauseAllAudio();
    void resumeAllAudio();
};
