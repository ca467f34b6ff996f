#pragma once

#include "game/state/rules/GlobalRewardItems.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class BuildBaseScript;
class RewardAdsInterface;
namespace platform {
class Label;
class SceneObject;
} // namespace platform

/// What the HUD and the in-game dialogs ask of the game scene around them: the scene controller's pause
/// protocol, the Mulver, the world's items and bases, the map, the other screens they open, the store and
/// the game's sprites and sounds. The default answers through the scene's own objects; tests install a fake.
class GameScreenServices {
public:
    using Action = std::function<void()>;

    virtual ~GameScreenServices() = default;

    static GameScreenServices& get();
    /// Null puts the default back.
    static void install(std::shared_ptr<GameScreenServices> services);

    // The scene controller.
    /// Time scale 0, every panel hidden, arrow controls hidden and released.
    virtual void pauseGame();
    /// Time scale 1, every panel hidden, arrow controls shown, the HUD shown again, the scene running.
    virtual void resumeGame();
    /// The scene's live state is `Run`.
    virtual bool isGameRunning();
    virtual bool isAnyTutorialOpened();
    /// Opens the low-fuel tutorial and marks it done at once.
    virtual void offerLowFuelTutorial();
    virtual bool canCloseMission(int missionType);
    virtual platform::Vec2 nearestBaseToBuild(platform::Label* tvDistance);
    virtual platform::Vec2 nearestBuiltBase(platform::Label* tvDistance);
    /// A respawn where the Mulver died, paid (0) or watched (1).
    virtual void buyNewLife(int isFreeLife, float posX, float posY);
    /// Activates the scene's boss and puts it back at its start; nothing without one.
    virtual void restartBoss();

    // The arrow controls.
    virtual void setArrowsVisible(bool visible);
    virtual void hideArrowsOnly();
    virtual void releaseArrows();

    // The Mulver and the world.
    virtual bool hasMulver();
    /// The Mulver's object; null without one.
    virtual platform::SceneObject* mulverObject();
    virtual bool mulverBusy();
    virtual bool mulverMoving();
    virtual int mulverFieldX();
    virtual int mulverFieldY();
    virtual platform::Vec2 mulverPosition();
    virtual int cellAt(int x, int y);
    virtual void destroyNearPlayer(int bombSize);
    virtual bool useWoodenHolder(int fieldX, int fieldY);
    virtual bool canTeleport();
    virtual void teleportTo(float x, float y);
    /// The free respawn at the surface base, without minerals and items.
    virtual void restartAfterDeath();
    virtual void setTileGridVisible(bool visible);

    // Base sites.
    virtual std::int64_t baseDiamondCost(BuildBaseScript& site);
    virtual std::int64_t baseMoneyCost(BuildBaseScript& site);
    virtual bool baseHasEnoughDiamonds(BuildBaseScript& site);
    virtual bool buildBase(BuildBaseScript& site);

    // The map preview.
    virtual void enableMapPreview();
    virtual void disableMapPreview();
    virtual void mapShowPlayer();
    virtual int mapDeep();

    // Screens owned elsewhere; each `closed` runs when that screen answers.
    virtual void openShop(Action closed);
    /// The player panel through its own show, at `tab` unless it is negative.
    virtual void openUserPanel(int tab, Action closed);
    virtual void openDiamondShop(Action closed);
    /// The refill dialog of life (1) or fuel (0); it resumes the game itself.
    virtual void openRefill(int coinSpendType);
    virtual void openSpecialPack(int packIndex, Action closed);
    virtual void openSpecialOffer(Action closed);
    virtual void openLoadList(Action cancelled);
    virtual void showInfo(const std::string& messageKey, const std::string& titleKey, const std::string& sprite);
    virtual void showReward(const std::string& label, const GlobalRewardItems& reward, Action closed);

    // Ads and the store.
    virtual bool isRewardAdAvailable();
    virtual void addRewardedListener(RewardAdsInterface* listener);
    virtual bool isProductBought(const std::string& productId);
    virtual void purchase(const std::string& productId, std::function<void(bool)> done);
    /// The blocking connectivity probe; runs on a worker.
    virtual void checkInternetConnection();

    // Sprites and sounds.
    virtual std::string actionSprite(int actionType);
    virtual std::string mineralSprite(int mineralType);
    virtual std::string missionBoardSprite();
    virtual void playLowFuel();
    virtual void playBtnBack();
};
