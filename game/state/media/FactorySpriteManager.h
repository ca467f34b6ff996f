// provisional: completed by its owner
#pragma once

#include "framework/audio/KVOFactorySprites.h"
#include "game/world/cells/MineralType.h"

class FactorySpriteManager : public KVOFactorySprites {
    MULVER_COMPONENT(FactorySpriteManager, KVOFactorySprites)
public:
    static void describe(platform::Describe<FactorySpriteManager>& d);
    static FactorySpriteManager* factory();

    std::vector<platform::SpriteName> mineralTexture;
    std::vector<platform::SpriteName> cloudMineralTexture;
    platform::SpriteName fieldTexture;

    platform::Sprite getMineral(int id) const;
    platform::Sprite getCloudMineral(int id) const;
};
