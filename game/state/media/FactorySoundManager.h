// provisional: completed by its owner
#pragma once

#include "framework/audio/KVOFactorySound.h"

class FactorySoundManager : public KVOFactorySound {
    MULVER_COMPONENT(FactorySoundManager, KVOFactorySound)
public:
    static FactorySoundManager* factory();
    void updateMusic(int sceneID);
    void stopMusic();
    void stopAllSounds();
};
