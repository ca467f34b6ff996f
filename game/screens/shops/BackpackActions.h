#pragma once

#include "framework/gui/KVOButtonBaseScript.h"
#include "framework/gui/KVOGridGuiPanelInterface.h"

namespace platform {
class Label;
class UISprite;
} // namespace platform
class KVOButton;

/// The backpack: one cell per mineral carried, each selling or throwing away one piece, and the load.
class BackpackActions : public TulvoGridPanel {
    MULVER_COMPONENT(BackpackActions, TulvoGridPanel)
public:
    platform::Ref<platform::Label> tvMaxItems;
    platform::Ref<platform::Label> lNoMinerals;
    int activeMaxNumber = 20;

    static void describe(platform::Describe<BackpackActions>& d);

    void onNotifyFromButton(int btnID, int actionID) override;
    void onShowUpdate() override;
    void onAwake(KVOData*) override;
    void OnCreateButton(platform::SceneObject& newButton, int position) override;
    void OnUpdateButton(platform::SceneObject& updateButton, int position) override;
    void onClickedInfo();

private:
    void createMineralButton(platform::SceneObject& row, int position);
};

/// One backpack cell; its index is its mineral.
class BackpackButtonScript : public KVOButtonBaseScript {
    MULVER_COMPONENT(BackpackButtonScript, KVOButtonBaseScript)
public:
    platform::Ref<KVOButton> btnBackpack;
    platform::Ref<platform::UISprite> panelSprite;
    platform::Ref<platform::UISprite> mineralSprite;
    platform::Ref<platform::Label> tvCounter;
    platform::Ref<platform::Label> tvName;
    platform::Ref<platform::Label> tvPriceOne;
    int mineralType = 0;
    /// The mineral's own picture shows: it has been found.
    bool wasChanged = false;

    static void describe(platform::Describe<BackpackButtonScript>& d);

    void onAwake() override;
    void initButton() override;
    void refresh() override;

    void sellElement();
    void removeElement();

private:
    void updateText();
    /// Takes one piece out; false when there was none.
    bool takeOne();
};

/// The sell shop: the carried minerals and one button that sells them all.
class SellShopActions : public TulvoGridPanel {
    MULVER_COMPONENT(SellShopActions, TulvoGridPanel)
public:
    platform::Ref<KVOButton> btnSell;
    platform::Ref<platform::Label> tvPrice;
    platform::Ref<platform::Label> tvNoMinerals;
    int activeMaxNumber = 20;

    static void describe(platform::Describe<SellShopActions>& d);

    void onShowUpdate() override;
    void onAwake(KVOData*) override;
    void OnCreateButton(platform::SceneObject& newButton, int position) override;
    void OnUpdateButton(platform::SceneObject& updateButton, int position) override;

    void onSellAllClicked();
    void onClickInfo();

    /// What the whole backpack sells for now.
    static std::int64_t backpackValue();
    /// The value of `count` pieces of a mineral at the slot's bonus and found count.
    static int saleValue(int type, int count);

private:
    void createSellButton(platform::SceneObject& row, int position);
};

/// One sell-shop cell.
class SellButton : public KVOButtonBaseScript {
    MULVER_COMPONENT(SellButton, KVOButtonBaseScript)
public:
    platform::Ref<platform::UISprite> mineralSprite;
    platform::Ref<platform::Label> tvCounter;
    platform::Ref<platform::SceneObject> lessValueObj;

    static void describe(platform::Describe<SellButton>& d);
    void initButton() override;
};
