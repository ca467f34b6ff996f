#pragma once

#include "framework/behaviours/IButtonToParentNotifier.h"
#include "framework/behaviours/KVOBehaviour.h"

/// The base of every list row and grid cell: its id and position (-99 for a spare row), the owner that
/// hears its notifications and the hooks through which a list fills and refreshes it.
class KVOButtonBaseScript : public KVOBehaviour {
    MULVER_COMPONENT(KVOButtonBaseScript, KVOBehaviour)
public:
    static constexpr int spare = -99;

    IButtonToParentNotifier* parentUI = nullptr;
    int btnID = spare;
    int positionID = spare;
    bool wasAlreadyCreated = false;

    static void describe(platform::Describe<KVOButtonBaseScript>& d);

    /// Binds the row to a position and owner, runs the one-time set-up if it has not run, then fills it.
    void initAs(int position, IButtonToParentNotifier* notifyParent);
    /// Tells the owner (btnID, actionID), then, while this row still exists, the same with its object.
    void notifyParentWithId(int actionID);
    void disableBtn() { btnID = positionID = spare; }
    void setBtnId(int id) { btnID = id; }
    int getBtnId() const { return btnID; }
    void setBtnPosition(int position) { positionID = position; }
    int getBtnPosition() const { return positionID; }
    bool wasCreated() const { return wasAlreadyCreated; }

    virtual void onAwake() {}
    virtual void initButton() = 0;
    virtual void refreshAs(int /*newBtnPosId*/) {}
    virtual void refresh() {}
    virtual void onClickedButton() {}
    virtual void onShowTooltip() {}

    void onCreated() override;

private:
    void awakeOnce();
};
