#pragma once

#include "framework/gui/KVODialogButtonType.h"
#include "game/state/rules/GlobalRewardItems.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class IBuyInterface;
class KVOBehaviour;

/// What the shop and player screens ask of the running game scene and of the screens beside them: the money
/// gate, resuming, the Mulver's level and model, sounds, the info dialog, the diamond shop and the reward dialog.
/// The game scene answers through the default; tests install their own.
class ShopsGame {
public:
    virtual ~ShopsGame() = default;

    static ShopsGame& get();
    /// Null puts the game scene's answers back.
    static void install(std::shared_ptr<ShopsGame> game);

    /// The one money gate: true when the money covered the price and was taken (the caller completes the
    /// purchase); false when the pay-the-difference panel opened and will call `buyer` back on payment.
    virtual bool checkMoney(std::int64_t price, IBuyInterface* buyer, bool allowBuyViaAds);
    /// Resumes the paused game scene.
    virtual void resumeGame();
    /// The scene controller, host of delayed steps that must outlive the panel that starts them.
    virtual KVOBehaviour* sceneHost();

    virtual bool hasMulver();
    /// The Mulver level (0..3) computed last.
    virtual int mulverLevel();
    /// Recomputes the Mulver level from the slot's part levels and keeps it.
    virtual int recountMulverLevel();
    /// Rebuilds the Mulver model for its level.
    virtual void rebuildMulver();
    /// Starts the rebuilt model with its particles.
    virtual void startMulverWithParticle();

    /// Plays a named sound when sound is on.
    virtual void playSound(std::string_view name);
    /// Opens the info dialog with the texts of these keys.
    virtual void showInfoDialog(const std::string& messageKey, const std::string& titleKey, const std::string& sprite);
    /// Opens the diamond shop; `onClose` runs when it closes.
    virtual void showDiamondShop(DelegateOnDialogClicked onClose);
    /// Grants the rewards under `label` and shows them.
    virtual void showRewards(std::string_view label, std::vector<GlobalRewardItems> rewards, bool allowsDouble);
};
