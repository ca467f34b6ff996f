#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <cstdint>
#include <string>

namespace platform {
class Grid;
}

/// The HUD's three one-time special packs: each button appears on a schedule counted from the first start of
/// the app and disappears for good once its pack is owned.
class SpecialUserPacks : public KVOBehaviour {
    MULVER_COMPONENT(SpecialUserPacks, KVOBehaviour)
public:
    static constexpr std::int32_t NOT_IN_WINDOW = 9999;
    /// A device without a stored first start counts as started this many minutes ago.
    static constexpr std::int32_t ASSUMED_MINUTES = 1400;
    static constexpr const char* FIRST_OPEN_KEY = "firstMulverGameOpenTime";

    platform::Ref<platform::SceneObject> pack1;
    platform::Ref<platform::SceneObject> pack2;
    platform::Ref<platform::SceneObject> pack3;
    platform::Ref<platform::Grid> packsGrid;
    std::int32_t FIRST_PACK_TIME_SHOW = 1440;
    std::int32_t THIRD_PACK_TIME_SHOW = 4320;
    std::int32_t SECOND_PACK_TIME_SHOW = 2880;
    std::int32_t firstOpenTime = -1;

    static void describe(platform::Describe<SpecialUserPacks>& d);

    void updatePacks();
    std::int32_t timeAfterFirstOpenInMinutes();
    bool wasProductAlreadyBought(const std::string& productId);
    bool isSecondPackOwned();
    bool canShowSecondPack() { return !isSecondPackOwned(); }
    std::int32_t recountTimeLeftForPurchase(std::int32_t timeSinceFirstOpenMin) const;

    void onClickedPack1() { openPack(0); }
    void onClickedPack2() { openPack(1); }
    void onClickedPack3() { openPack(2); }

    void onCreated() override { updatePacks(); }

private:
    void openPack(int index);
};
