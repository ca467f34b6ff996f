#pragma once

#include "framework/behaviours/KVOFunctionsBase.h"
#include "framework/facade/KVO.h"
#include "framework/gui/KVODialogButtonType.h"

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class Animator;
}
class KVOTabBarProvider;
class TulvoButton;

/// A screen, dialog, tab view or waiting panel: made once from its template through the facade's registry,
/// then shown and hidden any number of times. A show pushes the panel's id on the facade's stack and runs
/// the one-time set-up at the first show; the panel answers its opener through one result callback, which
/// runs on the main thread before the panel hides, at most once per close. A panel shown from hidden is
/// raised above every panel of its UI root shown before it.
class KVOGuiPanelInterface : public KVOFunctionsBase {
    MULVER_COMPONENT(KVOGuiPanelInterface, KVOFunctionsBase)
public:
    /// 0 or below: no id assigned yet. Once assigned it stays for the life of the object.
    std::int32_t kvoGUIPanelId = -1;
    bool wasAlreadyCreated = false;
    /// The animator state played each time the panel's object becomes active; empty: no open animation.
    std::string inAnimationName;
    bool destroyOnHide = false;
    /// Draws and takes the pointer above every panel not kept on top, those shown after it included.
    bool keepsOnTop = false;
    bool removeDelegatesOnHide = true;
    platform::Ref<KVOTabBarProvider> tabBar;
    platform::Ref<TulvoButton> btnClose;
    platform::Ref<platform::Animator> panelAnimator;
    platform::Ref<platform::SceneObject> mainUIPanel;
    bool isClosing = false;
    DelegateOnDialogClicked delegateDialog;
    DelegateOnDialogClickedWithReturn delegateReturnDialog;

    static void describe(platform::Describe<KVOGuiPanelInterface>& d);

    /// The panel registered as `customName`, made from its template on first use; see `KVO::create`.
    template <class T>
    static T* create(std::string_view pathForObject, std::string_view customName) {
        return KVO::create<T>(pathForObject, customName);
    }

    virtual KVOGuiPanelInterface* onShow();
    /// After the open animation started, each time the panel's object becomes active.
    virtual void onEnable() {}
    virtual void onHide();
    /// Reports `DialogClose` with dialog id -1, then hides.
    virtual void onClickClose();
    virtual std::any returnDialogObject(KVODialogButtonType /*whatClicked*/) { return {}; }
    virtual void updateCounters();
    /// Refresh at every show.
    virtual void onShowUpdate() {}
    /// Work after activation, at a show from hidden.
    virtual void onShowLateUpdate() {}
    virtual void updateTabs();
    /// One-time set-up, at the first show.
    virtual void onAwake(KVOData* /*data*/) {}
    virtual void pcInput() {}
    /// Every frame, only where a subclass calls it (the throttled panel does).
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}

    /// For content bindings, which take no result.
    void show() { onShow(); }
    void setDelegate(DelegateOnDialogClicked newDel) { delegateDialog = std::move(newDel); }
    void setDelegateWithReturn(DelegateOnDialogClickedWithReturn newDel) { delegateReturnDialog = std::move(newDel); }
    bool playAnimation(std::string_view animToPlay);
    KVOGuiPanelInterface* openTab(int position);
    int getOpenedTab() const;
    KVOGuiPanelInterface* getTab(int id) const;
    /// Ids below 1000 are the facade's; they are refused with an error line.
    void setCustomUniqueId(int newId);
    bool isGuiFor(int idsToCheck) const { return idsToCheck == kvoGUIPanelId; }
    /// Shown and on top of the facade's id stack.
    bool isUIActive() const;
    /// Unregisters the panel, destroys its object and releases unused assets.
    void destroyUI();

    void onEnabled() override;

protected:
    /// Calls the with-return callback when set, else the plain one, with a copy so that the callback may
    /// replace itself, hide or destroy the panel or open another. A report made from inside a callback of
    /// the same panel calls nothing: a close answers once.
    void reportAnswer(int dialogId, KVODialogButtonType type);
    bool isAnswering() const { return answering_; }
    /// After every hide sequence that ran, the panel already inactive and its callbacks dropped.
    virtual void onHidden() {}

private:
    void createViewStuff();
    void findAnimator();

    bool answering_ = false;
};

/// The concrete panel most screens derive from.
class TulvoPanel : public KVOGuiPanelInterface {
    MULVER_COMPONENT(TulvoPanel, KVOGuiPanelInterface)
};
