// provisional: completed by its owner
#pragma once

class FactorySoundManager {
public:
    static FactorySoundManager* factory();
    void stopAllSounds();
    void playFinishMission();
    void playClickButton();
    void pauseAllAudio();
    void resumeAllAudio();
};
