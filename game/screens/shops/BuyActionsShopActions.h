#pragma once

#include "framework/behaviours/KVOCustomTimeRefreshScript.h"
#include "framework/gui/KVOButtonBaseScript.h"
#include "framework/gui/KVOGridGuiPanelInterface.h"
#include "game/screens/shops/IBuyInterface.h"
#include "game/state/ActionButtonType.h"

#include <vector>

namespace platform {
class Label;
class UISprite;
} // namespace platform
class GameSaveData;
class KVOButton;
class TulvoButton;

/// One counter of the item shop's strip: an item's picture and how many the player owns.
class ShopItemCounter : public CustomTimeRefreshScript {
    MULVER_COMPONENT(ShopItemCounter, CustomTimeRefreshScript)
public:
    platform::Ref<platform::UISprite> spriteButton;
    platform::Ref<platform::Label> numberOfItems;
    ActionButtonType actionButtonType = ActionButtonType::MedKit;

    static void describe(platform::Describe<ShopItemCounter>& d);
    void initButtonAs(ActionButtonType type);
    void customUpdate() override;
};

/// The item shop: one row per item sold for money, and the strip of owned counts below.
class BuyActionsShopActions : public TulvoGridPanel {
    MULVER_COMPONENT(BuyActionsShopActions, TulvoGridPanel)
public:
    platform::Ref<platform::SceneObject> actionsBottomGrid;
    platform::Ref<platform::SceneObject> oneBottomItem;

    static void describe(platform::Describe<BuyActionsShopActions>& d);

    /// A slot whose item counts are missing or of another length gets one count per item sold, keeping
    /// the counts it had.
    static void normaliseItemCounts(GameSaveData& slot);

    void onShowUpdate() override;
    void onAwake(KVOData*) override;
    void OnCreateButton(platform::SceneObject& newButton, int position) override;
    void onClickedInfo();
};

/// One item shop row: a click buys one item through the money gate (diamonds make up the rest, never an
/// ad); holding the row buys one more at every refresh with money alone.
class ActionButtonBuyScript : public CustomTimeRefreshScript, public IBuyInterface {
    MULVER_COMPONENT(ActionButtonBuyScript, CustomTimeRefreshScript)
public:
    int MAX_ITEMS = 99;
    float _longClickDuration = 0.8f;
    double _lastPress = -1;
    bool isPressed = false;
    platform::Ref<KVOButton> btnSet;
    platform::Ref<platform::Label> tvTitle;
    platform::Ref<platform::SceneObject> ivDiamondsNeed;
    /// Shows the price.
    platform::Ref<platform::Label> numberOfItems;
    ActionButtonType actionButtonType = ActionButtonType::MedKit;
    platform::Ref<platform::UISprite> spriteButton;

    static void describe(platform::Describe<ActionButtonBuyScript>& d);

    void initAs(int type);
    void customUpdate() override;
    void updateText();
    void onRunAction();
    void onBuyElement() override;
    void onPressed(bool pressed);

    float price() const;
    int owned() const;

    void onCreated() override;

private:
    void checkLongPress();
    void buyWithMoneyOnly();
    void gained();
};

/// One chooser cell: a click puts the item into the first empty quick slot, or takes it out.
class ActionBackpackSelectableScript : public KVOButtonBaseScript {
    MULVER_COMPONENT(ActionBackpackSelectableScript, KVOButtonBaseScript)
public:
    ActionButtonType actionButtonType = ActionButtonType::MedKit;
    platform::Ref<TulvoButton> btn;
    platform::Ref<platform::Label> numberOfItems;
    platform::Ref<platform::Label> tvActionName;
    platform::Ref<platform::UISprite> spriteButton;

    static void describe(platform::Describe<ActionBackpackSelectableScript>& d);

    void onAwake() override;
    void initButton() override;
    void onButtonSelected();
    void updateButtonActions();
    void selectButtonForTutorial();
};

/// One quick slot of the chooser; pressing a filled slot empties it.
class ActionSelectedBtnScript : public KVOButtonBaseScript {
    MULVER_COMPONENT(ActionSelectedBtnScript, KVOButtonBaseScript)
public:
    platform::Ref<platform::SceneObject> deleteBtn;
    platform::Ref<platform::UISprite> spriteButton;
    platform::Ref<TulvoButton> btn;

    static void describe(platform::Describe<ActionSelectedBtnScript>& d);

    void onAwake() override;
    void initButton() override;
    void refresh() override;
    void onClickedButton() override;
};
