#pragma once

#include "framework/audio/KVOFactorySprites.h"
#include "game/world/cells/MineralType.h"

#include <array>
#include <string>
#include <vector>

/// The game's sprite tables, filled in content, and the UI atlas names of the items and rewards. Every getter
/// answers an empty sprite or "" outside its table and never logs. Unlike its base, each scene may carry its
/// own copy: the first live one is registered and none survives its scene.
///
/// A scene sets the tables it uses; the base sites need `baseBuildingsTexture` (the built base, then the
/// ruin, for example "buildings/base;buildings/base_ruined") and fall back to those two pictures without it.
class FactorySpriteManager : public KVOFactorySprites {
    MULVER_COMPONENT(FactorySpriteManager, KVOFactorySprites)
public:
    static void describe(platform::Describe<FactorySpriteManager>& d);

    static constexpr int UNKNOWN_MINERAL_ENTRY = 50;
    static constexpr int DIAMOND_ENTRY = 6;
    static constexpr int BUILT_BASE_ENTRY = 0;
    static constexpr int RUINED_BASE_ENTRY = 1;

    platform::SpriteName immortalTexture;
    platform::SpriteName fieldTexture;
    platform::SpriteName boardIcoTexture;
    std::vector<platform::SpriteName> cloudMineralTexture;
    /// By cell code; entry 50 is a mineral not found yet.
    std::vector<platform::SpriteName> mineralTexture;
    std::vector<platform::SpriteName> missionTexture;
    /// The built base, then the ruined site.
    std::vector<platform::SpriteName> baseBuildingsTexture;
    std::vector<platform::SpriteName> iapSprites;
    /// By treasure index (cell code - 31).
    std::vector<platform::SpriteName> tresureSprites;
    /// By reward type; entry 6 is the diamond.
    std::vector<platform::SpriteName> texActionSprites;
    /// UI atlas names by reward type.
    std::vector<std::string> texActionTable{"action_2", "action_11", "action_4", "action_1",
                                            "action_0", "action_5",  "diament",  "ico_money"};

    /// The registered sprite factory as the game's class; null when none is registered.
    static FactorySpriteManager* factory();

    platform::SpriteName getMineral(MineralType id) const;
    platform::SpriteName getMission(int id) const;
    platform::SpriteName getTresure(int id) const;
    platform::SpriteName getIAP(int id) const;
    platform::SpriteName getActionTexture(int id) const;
    std::string getActionTextureName(int id) const;
    std::string getMineralName(MineralType id) const;
    platform::SpriteName getDiamond() const;
    platform::SpriteName getBaseSprite() const;
    platform::SpriteName getDestroyedBaseSprite() const;
    platform::SpriteName getUnknown() const;
    platform::SpriteName getUnknownForMainMenu() const { return fieldTexture; }

    void onCreated() override;
};
