#pragma once

#include "framework/gui/KVOButtonBaseScript.h"
#include "framework/gui/KVOGridGuiPanelInterface.h"
#include "game/screens/shops/IBuyInterface.h"
#include "game/state/UpgradePartItem.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Label;
class ScrollView;
class UISprite;
} // namespace platform
class KVOButton;

/// The upgrade shop: one row per upgradable part 0..9 with its level marks, the next level's price and a buy
/// button. Money pays at once; a short purse goes through pay-the-difference, which calls the row back.
class UpdateShopActions : public TulvoGridPanel {
    MULVER_COMPONENT(UpdateShopActions, TulvoGridPanel)
public:
    static constexpr int ROWS = 10;

    platform::Ref<platform::ScrollView> scrollView;

    static void describe(platform::Describe<UpdateShopActions>& d);

    void onNotifyFromButton(int btnID, int actionID) override;
    void onShowUpdate() override;
    void onAwake(KVOData*) override;
    void OnCreateButton(platform::SceneObject& newButton, int position) override;
    void OnUpdateButton(platform::SceneObject& updateButton, int position) override;

    void onClickedInfo();
    void goUp();
};

/// One upgrade row; its index is its part.
class UpgradeItemScript : public KVOButtonBaseScript, public IBuyInterface {
    MULVER_COMPONENT(UpgradeItemScript, KVOButtonBaseScript)
public:
    platform::Ref<platform::Label> tvName;
    platform::Ref<platform::Label> tvCost;
    platform::Ref<platform::SceneObject> icoCoins;
    platform::Ref<platform::SceneObject> icoFull;
    UpgradePartItem partType = UpgradePartItem::PART_ARMOR;
    platform::Ref<KVOButton> btnBuy;
    platform::Ref<platform::UISprite> partImage;
    /// One mark per purchasable level.
    std::vector<platform::Ref<platform::UISprite>> levelImages;
    platform::Ref<platform::SceneObject> ivDiamondsNeed;
    std::array<std::string, UpdateShopActions::ROWS> texUpgradeTable;
    /// The money held just before the last buy press.
    std::int64_t startPurchaseMoney = 0;
    /// The money paid at once by the last buy press; 0 after pay-the-difference or once the offer was made.
    std::int64_t toReturnMoney = 0;

    UpgradeItemScript();
    static void describe(platform::Describe<UpgradeItemScript>& d);

    void initButton() override;
    void refresh() override;
    void onBuyElement() override;

    void buyElement();
    void onShowInfoFor();

    static int getBoughtLevel(UpgradePartItem part);
    static float getPrice(int level);
    int part() const { return static_cast<int>(partType); }

private:
    void checkLevelsFor(int level);
    void checkBuyBtn(int level);
    void showPrice(int level);
    void showPartImage();
    void showNewLookThenOffer();
    void showReturnMoneyDialog();
    int marks() const { return int(levelImages.size()); }
};
