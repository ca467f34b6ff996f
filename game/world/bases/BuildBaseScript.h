#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/graphics/SpriteRenderer.h"

#include <array>
#include <cstdint>

/// One of the slot's seven base sites. It reserves its cells in the world (a 3 x 2 block of base cells over
/// an indestructible floor five wide), shows a grey ruin until the player buys it for diamonds and money,
/// and then the built base, where the HUD offers the shop.
///
/// A scene clones the template "World/BaseSite" once per base, sets `isAlreadyBuild` from the slot's
/// `activeBaseBuilded` and calls `createBase` with the slot's `basePosition` entry and the base's index; the
/// look follows when the object starts. The template carries the sprite renderer and the trigger tagged
/// "base" through which the Mulver finds the site.
class BuildBaseScript : public KVOBehaviour {
    MULVER_COMPONENT(BuildBaseScript, KVOBehaviour)
public:
    static void describe(platform::Describe<BuildBaseScript>& d);

    static constexpr platform::Color RUIN_COLOR{0.3f, 0.3f, 0.3f, 0.8f};
    /// The picture stands on the cell's floor, a little above its centre.
    static constexpr float PICTURE_RAISE = 0.35f;
    /// The pictures used when the scene's sprite factory has none.
    static constexpr const char* BUILT_PICTURE = "buildings/base";
    static constexpr const char* RUIN_PICTURE = "buildings/base_ruined";

    int baseID = 0;
    std::array<int, 2> baseFieldPosition{0, 0};
    bool isAlreadyBuild = false;
    platform::Ref<platform::SpriteRenderer> spriteRenderer;

    /// Places the site at cell pos = {x, y} and reserves its cells.
    void createBase(std::array<int, 2> pos, int id);
    std::int64_t getDiamondCost() const;
    std::int64_t getMoneyCost() const;
    bool hasEnoughDiamonds() const;
    /// Buys the base: false, and nothing spent, unless both prices are covered. A built site answers true.
    bool buildBase();

    void onStarted() override;

private:
    void showLook();
};
