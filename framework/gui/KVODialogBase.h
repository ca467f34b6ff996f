#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

#include <functional>
#include <string>

namespace platform {
class Label;
class ScrollView;
} // namespace platform

/// A panel with a title, a message, up to three answer buttons and the dialog id it reports with the answer.
/// The button handlers are bound in the template; each answers once, while the dialog is still shown, and
/// then hides it.
class KVODialogBase : public KVOGuiPanelInterface {
    MULVER_COMPONENT(KVODialogBase, KVOGuiPanelInterface)
public:
    platform::Ref<platform::SceneObject> btnNO;
    platform::Ref<platform::SceneObject> btnOK;
    platform::Ref<platform::SceneObject> btnCustom1;
    platform::Ref<platform::Label> tvTitle;
    platform::Ref<platform::Label> tvMessage;
    platform::Ref<platform::ScrollView> scrollTextView;
    std::int32_t dialogID = -1;
    /// The parent of the answer buttons: its shown children are spread evenly about its centre.
    platform::Ref<platform::SceneObject> buttonRow;
    /// Units between the centres of neighbouring answer buttons.
    float buttonSpacing = 260;

    static void describe(platform::Describe<KVODialogBase>& d);

    virtual void onClickOK();
    virtual void onClickCancel();
    virtual void onClickCustom1();
    void onClickClose() override;
    void onShowUpdate() override;

    KVODialogBase* setDialogId(int dialId);
    KVODialogBase* setStateForButtonOK(bool isVisible);
    KVODialogBase* setStateForButtonNO(bool isVisible);
    KVODialogBase* setStateForCustomButton1(bool isVisible);
    KVODialogBase* setStateForTitle(bool isVisible);
    KVODialogBase* setTitleAndMessage(const std::string& title, const std::string& message);

    /// Whether the dialog is open or one of its result callbacks is running.
    bool isBusy() const;
    /// Runs once after the dialog's next completed hide; not dropped by the hide itself.
    std::function<void()> whenClosed;

protected:
    void onHidden() override;

private:
    void answer(KVODialogButtonType type);
    void centreButtons();
};

class TulvoDialogPanel : public KVODialogBase {
    MULVER_COMPONENT(TulvoDialogPanel, KVODialogBase)
};
