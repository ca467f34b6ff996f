// provisional: completed by its owner
#pragma once

#include "framework/audio/KVOFactorySound.h"

class FactorySoundManager : public KVOFactorySound {
    MULVER_COMPONENT(FactorySoundManager, KVOFactorySound)
public:
    static FactorySoundManager* factory();

    void playClickButton() override;
    void playCloseButton() override;
    void playChangeTab() override;
    void playExplosionEnd();
    void playDigging();
    void stopDigging();
    void playEngine();
    void stopEngine();
    void playFlyEngine();
    void playFoundSomething();
    void playFoundNewItem();
    void playItemUnavailable();
    void playHits();
    void updateMusic(int sceneID);
    void stopMusic();
    void stopAllSounds();
    void playFinishMission();
    void playLowFuel();
    void playBtnBack();
    void pauseAllAudio();
    void resumeAllAudio();
};
