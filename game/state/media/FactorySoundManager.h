// provisional: completed by its owner
#pragma once

class FactorySoundManager {
public:
    static FactorySoundManager* factory();

    void playLowFuel();
    void playBtnBack();
};
