/*
 * Takes a panel from show through answer to hide. A show of a hidden panel pushes its id, runs the
 * one-time set-up, fills the content and only then activates the object, after which onEnabled
 * starts the open animation; a show of an active panel just refreshes it. A close reports to the
 * opener first, then onHide pops the id, deactivates the object and, if so configured, drops the
 * callbacks and destroys the panel. The flags wasAlreadyCreated, isClosing and answering_ keep
 * set-up, hide and report from being repeated or re-entered.
 */
#include "framework/gui/KVOGuiPanelInterface.h"

#include "framework/gui/KVOButton.h"
#include "framework/gui/KVOTabBarProvider.h"
#include "framework/logging/KVOLogController.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/ui/UIRoot.h"

#include <algorithm>
#include <utility>

MULVER_REGISTER_COMPONENT(KVOGuiPanelInterface)
MULVER_REGISTER_COMPONENT(TulvoPanel)

void KVOGuiPanelInterface::describe(platform::Describe<KVOGuiPanelInterface>& d) {
    d.field("inAnimationName", &KVOGuiPanelInterface::inAnimationName)
        .field("destroyOnHide", &KVOGuiPanelInterface::destroyOnHide)
        .field("keepsOnTop", &KVOGuiPanelInterface::keepsOnTop)
        .field("removeDelegatesOnHide", &KVOGuiPanelInterface::removeDelegatesOnHide)
        .field("tabBar", &KVOGuiPanelInterface::tabBar)
        .field("btnClose", &KVOGuiPanelInterface::btnClose);
    d.handler("onClickClose", &KVOGuiPanelInterface::onClickClose)
        .handler("onHide", &KVOGuiPanelInterface::onHide)
        .handler("onShow", &KVOGuiPanelInterface::show);
}

// Has to run before activation, because onEnabled plays through panelAnimator. A panel without an
// animator is searched again at its next show, and its mainUIPanel stays unset.
void KVOGuiPanelInterface::findAnimator() {
    if (panelAnimator) return;
    auto* animator = object().get<platform::Animator>();
    if (!animator) return;
    animator->stopPlayback();
    animator->setEnabled(true);
    // Open animations play while the game is paused.
    animator->useUnscaledTime = true;
    panelAnimator = animator;
    mainUIPanel = object().findChild("MainUIPanel");
}

KVOGuiPanelInterface* KVOGuiPanelInterface::onShow() {
    findAnimator();
    // Already open: the id is on the stack, so it isn't pushed again, and the panel isn't raised
    // either.
    if (object().activeSelf()) {
        createViewStuff();
        updateCounters();
        onShowUpdate();
        updateTabs();
        return this;
    }
    // An id given through setCustomUniqueId is kept; otherwise one is generated at the first show
    // and reused later.
    if (kvoGUIPanelId <= 0) kvoGUIPanelId = KVO::generateUniqueID();
    stopAllRoutines();
    KVO::pushUI(kvoGUIPanelId, this);
    createViewStuff();
    onShowUpdate();
    updateCounters();
    updateTabs();
    if (keepsOnTop) platform::UIRoot::keepOnTop(object());
    platform::UIRoot::raise(object());
    object().setActive(true);
    onShowLateUpdate();
    return this;
}

void KVOGuiPanelInterface::createViewStuff() {
    // Keeps the close button from being bound, and onAwake from running, at each later show.
    if (wasAlreadyCreated) return;
    if (btnClose) btnClose->addOnClickDelegate(this, "onClickClose");
    onAwake(KVO::data());
    wasAlreadyCreated = true;
}

void KVOGuiPanelInterface::onEnabled() {
    playAnimation(inAnimationName);
    onEnable();
}

bool KVOGuiPanelInterface::playAnimation(std::string_view animToPlay) {
    platform::Animator* animator = panelAnimator.get();
    if (!animator) return false;
    const bool known = std::any_of(animator->states.begin(), animator->states.end(),
                                   [&](const platform::AnimatorState& state) { return state.name == animToPlay; });
    // An empty or unknown name turns the animator off, so it doesn't go on driving the panel.
    if (animToPlay.empty() || !known) {
        animator->stopPlayback();
        animator->setEnabled(false);
        return false;
    }
    // An earlier call with an unknown name may have disabled it.
    animator->setEnabled(true);
    animator->stopPlayback();
    animator->play(animToPlay, 0);
    return true;
}

// A panel that is already inactive still goes through the whole sequence, without the config save.
// The isClosing test stops a call that comes back here from popUI or from the tab bar's hide.
void KVOGuiPanelInterface::onHide() {
    if (!isAlive() || !object().isAlive() || isClosing) return;
    if (object().activeInHierarchy())
        if (KVO* facade = KVO::instance()) facade->requestConfigSave();
    isClosing = true;
    KVO::popUI(kvoGUIPanelId);
    if (tabBar) tabBar->onHide();
    // Done only with an open animation named, since nothing here scales the panel back up.
    if (mainUIPanel && !inAnimationName.empty()) mainUIPanel->setLocalScale({0, 0});
    isClosing = false;
    object().setActive(false);
    if (removeDelegatesOnHide) {
        delegateDialog = {};
        delegateReturnDialog = {};
    }
    if (destroyOnHide) destroyUI();
    // Comes after destroyUI, so an override can't count on the object still being alive.
    onHidden();
}

void KVOGuiPanelInterface::reportAnswer(int dialogId, KVODialogButtonType type) {
    if (answering_) return;
    answering_ = true;
    // Clears the flag on every way out, a throwing callback included; the Ref skips that when the
    // callback destroyed the panel.
    struct Done {
        platform::Ref<KVOGuiPanelInterface> panel;
        ~Done() {
            if (panel) panel->answering_ = false;
        }
    } done{this};
    if (delegateReturnDialog) {
        auto answer = delegateReturnDialog;
        answer(dialogId, type, returnDialogObject(type));
    } else if (delegateDialog) {
        auto answer = delegateDialog;
        answer(dialogId, type);
    }
}

// The report has to come first, as the hide may drop the callbacks.
void KVOGuiPanelInterface::onClickClose() {
    reportAnswer(-1, KVODialogButtonType::DialogClose);
    onHide();
}

void KVOGuiPanelInterface::updateCounters() {
    if (KVO* facade = KVO::instance()) facade->refreshCounters();
}

void KVOGuiPanelInterface::updateTabs() {
    if (tabBar) tabBar->selectTab(tabBar->lastAndFirstTab);
}

KVOGuiPanelInterface* KVOGuiPanelInterface::openTab(int position) {
    if (tabBar) tabBar->selectTab(position);
    return this;
}

int KVOGuiPanelInterface::getOpenedTab() const { return tabBar ? tabBar->lastAndFirstTab : -1; }

KVOGuiPanelInterface* KVOGuiPanelInterface::getTab(int id) const {
    if (!tabBar || id < 0 || id >= int(tabBar->guiViews.size())) return nullptr;
    return tabBar->guiViews[std::size_t(id)].get();
}

// The value 1000 is accepted; 999 is refused and the current id stays. Set it while the panel is
// hidden: onHide pops the current id, which must be the one onShow pushed.
void KVOGuiPanelInterface::setCustomUniqueId(int newId) {
    if (newId < 1000) {
        KVOLogController::loge("Custom Unique id have to be bigger than 1000!");
        return;
    }
    kvoGUIPanelId = newId;
}

bool KVOGuiPanelInterface::isUIActive() const { return isActiveAndEnabled() && kvoGUIPanelId == KVO::getActiveUIID(); }

// The registry entry is removed by object name, read while the object still exists.
void KVOGuiPanelInterface::destroyUI() {
    KVO::removeUI(object().name());
    object().destroy();
    if (auto* sprites = platform::SpriteLibrary::current()) sprites->trimTextures();
}
