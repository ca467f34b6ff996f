#include "framework/facade/KVO.h"

#include "framework/gui/DialogUtils.h"
#include "framework/gui/KVOGuiPanelInterface.h"
#include "framework/logging/KVOLogController.h"
#include "framework/threads/KVOSyncThread.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/scene/Clone.h"
#include "platform/scene/ContentLoader.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>
#include <stdexcept>

MULVER_REGISTER_COMPONENT(KVO)

namespace {

KVO* facadeInstance = nullptr;
platform::ContentLoader* loader = nullptr;

struct MainThreadQueue {
    std::mutex lock;
    std::atomic<bool> queued = false;
    std::vector<KVO::Action> backlog;
    std::vector<KVO::Action> actions;
    MainThreadQueue() {
        backlog.reserve(32);
        actions.reserve(32);
    }
};

MainThreadQueue& queue() {
    static MainThreadQueue q;
    return q;
}

constexpr std::int64_t kTimerIdLimit = 10'000'000'000;

} // namespace

KVO* KVO::instance() { return facadeInstance; }

void KVO::describe(platform::Describe<KVO>& d) {
    d.field("panelUITemplates", &KVO::panelUITemplates)
        .field("templatePaths", &KVO::templatePaths)
        .field("loadingUITemplate", &KVO::loadingUITemplate)
        .field("loadingUITemplatePath", &KVO::loadingUITemplatePath);
}

void KVO::runOnMain(Action action) {
    auto& q = queue();
    std::lock_guard guard(q.lock);
    q.backlog.push_back(std::move(action));
    q.queued = true;
}

void KVO::threadUpdate() {
    auto& q = queue();
    if (!q.queued) return;
    {
        std::lock_guard guard(q.lock);
        std::swap(q.backlog, q.actions);
        q.queued = false;
    }
    for (auto& action : q.actions) {
        try {
            action();
        } catch (...) { KVOLogController::logexc(std::current_exception(), "Error in threadUpdate!"); }
    }
    q.actions.clear();
}

void KVO::addTimer(const std::shared_ptr<KVOSyncThread>& timer) {
    if (!timer) return;
    timer->ID = uniqueTimerID++;
    syncTimers.push_back(timer);
    if (uniqueTimerID >= kTimerIdLimit) uniqueTimerID = 0;
}

void KVO::removeTimer(const KVOSyncThread* timer) {
    if (!timer) return;
    auto it = std::find_if(syncTimers.begin(), syncTimers.end(), [&](auto& t) { return t && t->ID == timer->ID; });
    if (it != syncTimers.end()) syncTimers.erase(it);
}

void KVO::clearTimers() { syncTimers = {}; }

void KVO::updateTimers() {
    // Backwards by index over the live list: callbacks may add timers (they wait for the next frame) or remove some.
    for (std::size_t i = syncTimers.size(); i-- > 0;) {
        if (i >= syncTimers.size()) continue;
        auto timer = syncTimers[i];
        if (!timer) continue;
        bool finished = true;
        try {
            finished = timer->updateTimer();
        } catch (...) { KVOLogController::logexc(std::current_exception(), "Error in a timer"); }
        if (finished) std::erase(syncTimers, timer);
    }
}

void KVO::onCreated() {
    if (facadeInstance && facadeInstance != this) {
        object().destroy();
        return;
    }
    facadeInstance = this;
    object().keepAcrossScenes();
}

void KVO::onFrame() {
    threadUpdate();
    updateTimers();
    keepLoadingScreenAnchored();
    onAppUpdate();
}

void KVO::onDestroyed() {
    if (facadeInstance == this) facadeInstance = nullptr;
}

void KVO::setContentLoader(platform::ContentLoader* contentLoader) { loader = contentLoader; }

platform::ContentLoader* KVO::contentLoader() { return loader; }

namespace {

platform::SceneObject* lastRootObject() {
    platform::UIRoot* root = platform::UIRoot::last();
    return root ? &root->object() : nullptr;
}

void unloadUnusedAssets() {
    if (auto* sprites = platform::SpriteLibrary::current()) sprites->trimTextures();
}

} // namespace

KVOGuiPanelInterface* KVO::createPanel(std::string_view pathForObject, std::string_view customName, IsPanelOfType isT,
                                       PanelOfType panelOf) {
    KVO* self = instance();
    const std::string name(customName.empty() ? pathForObject : customName);
    if (!self) {
        KVOLogController::loge("create - no facade for " + name);
        return nullptr;
    }
    if (KVOGuiPanelInterface* existing = findUI(name); existing && isT(*existing)) return existing;

    platform::SceneObject* templateObject = findTemplateUI(name);
    if (!templateObject) {
        if (pathForObject.empty()) {
            KVOLogController::loge("Path for object is empty/null!!! Add template for: " + name);
            return nullptr;
        }
        templateObject = loadTemplateIfNeed(pathForObject);
        if (!templateObject) {
            KVOLogController::loge("(" + name + ")Template doesn't exist - fatal error! " + std::string(pathForObject));
            return nullptr;
        }
    }

    platform::SceneObject* copy = cloneTemplate(*templateObject, name);
    if (!copy) return nullptr;
    KVOGuiPanelInterface* panel = panelOf(*copy);
    if (!panel) {
        copy->destroy();
        logMissingMainClass(name);
        return nullptr;
    }
    try {
        copy->setName(name);
        if (platform::SceneObject* parent = lastRootObject()) copy->setParent(parent, false);
        copy->setLocalScale({1, 1});
        {
            std::lock_guard guard(self->panelUIsLock);
            auto it = std::find_if(self->panelUIs.begin(), self->panelUIs.end(),
                                   [&](const RegisteredPanel& entry) { return entry.name == name; });
            if (it == self->panelUIs.end())
                self->panelUIs.push_back({name, panel});
            else if (!it->panel)
                it->panel = panel;
            else
                throw std::runtime_error("a panel of another class is registered as " + name);
        }
        copy->setActive(false);
        return panel;
    } catch (...) {
        KVOLogController::logexc(std::current_exception(), "create - Erorr try catch !!");
        // The copy is not registered: nothing would ever reach it again.
        copy->destroy();
        return nullptr;
    }
}

platform::SceneObject* KVO::cloneTemplate(platform::SceneObject& templateObject, std::string_view customName) {
    try {
        // Copied inactive, whatever the template's own flag: a new panel is hidden until it is shown.
        return &platform::detail::copyTree(templateObject, lastRootObject(), nullptr,
                                           templateObject.name() + "(Clone)");
    } catch (...) {
        KVOLogController::logexc(std::current_exception(), std::nullopt);
        KVOLogController::loge("Error while duplicating template! " + std::string(customName));
        return nullptr;
    }
}

void KVO::logMissingMainClass(std::string_view customName) {
    KVOLogController::loge("duplicateTemplate - Did you forget to add specyfic main class for object? - " +
                           std::string(customName));
}

void KVO::loadListedTemplates() {
    if (listedTemplatesRead || !loader) return;
    listedTemplatesRead = true;
    for (const std::string& path : templatePaths) loadTemplateIfNeed(path);
}

platform::SceneObject* KVO::findTemplateUI(std::string_view nameOfUI) {
    KVO* self = instance();
    if (!self) return nullptr;
    self->loadListedTemplates();
    for (const auto& templateObject : self->panelUITemplates)
        if (templateObject && templateObject->name().find(nameOfUI) != std::string::npos) return templateObject.get();
    return nullptr;
}

platform::SceneObject* KVO::loadTemplateIfNeed(std::string_view pathForObject) {
    KVO* self = instance();
    if (!self) return nullptr;
    if (auto cached = self->templatesByPath.find(pathForObject); cached != self->templatesByPath.end())
        if (cached->second) return cached->second.get();
    if (!loader || !loader->hasTemplate(pathForObject)) {
        KVOLogController::loge("Object UI doesn't exist for " + std::string(pathForObject));
        return nullptr;
    }
    platform::SceneObject* prototype = nullptr;
    try {
        // The loader keeps the prototype outside every scene for the whole process, so it survives scene loads.
        prototype = &loader->prototype(pathForObject);
    } catch (...) {
        KVOLogController::logexc(std::current_exception(), "Panel UI doesn't exist for " + std::string(pathForObject));
        return nullptr;
    }
    self->templatesByPath[std::string(pathForObject)] = prototype;
    self->panelUITemplates.emplace_back(prototype);
    return prototype;
}

KVOGuiPanelInterface* KVO::findUI(std::string_view nameOfUI) {
    KVO* self = instance();
    if (!self) return nullptr;
    for (const auto& entry : self->panelUIs)
        if (entry.name == nameOfUI) return entry.panel.get();
    return nullptr;
}

void KVO::removeUI(std::string_view nameOfUI) {
    KVO* self = instance();
    if (!self) return;
    std::lock_guard guard(self->panelUIsLock);
    std::erase_if(self->panelUIs, [&](const RegisteredPanel& entry) { return entry.name == nameOfUI; });
}

std::vector<std::pair<std::string, KVOGuiPanelInterface*>> KVO::createdInstance() {
    std::vector<std::pair<std::string, KVOGuiPanelInterface*>> live;
    if (KVO* self = instance()) {
        std::lock_guard guard(self->panelUIsLock);
        for (const auto& entry : self->panelUIs)
            if (entry.panel) live.emplace_back(entry.name, entry.panel.get());
    }
    return live;
}

std::vector<KVOGuiPanelInterface*> KVO::registeredSnapshot() {
    std::lock_guard guard(panelUIsLock);
    std::vector<KVOGuiPanelInterface*> panels;
    for (const auto& entry : panelUIs)
        if (entry.panel) panels.push_back(entry.panel.get());
    return panels;
}

void KVO::hideIfExist(std::string_view nameOfUI) {
    if (KVOGuiPanelInterface* panel = findUI(nameOfUI)) panel->onHide();
}

void KVO::hideAllIfExist() {
    KVO* self = instance();
    if (!self) return;
    std::vector<platform::Ref<KVOGuiPanelInterface>> panels;
    for (KVOGuiPanelInterface* panel : self->registeredSnapshot()) panels.emplace_back(panel);
    for (const auto& panel : panels) {
        // A hide may destroy other panels: each is tested again when its turn comes.
        if (!panel || panel->object().name() == "LoadingUI") continue;
        try {
            panel->onHide();
        } catch (...) { KVOLogController::logexc(std::current_exception(), "hideAllIfExist error exception"); }
    }
}

void KVO::destroyAllIfExist() {
    KVO* self = instance();
    if (!self) return;
    std::vector<platform::Ref<KVOGuiPanelInterface>> panels;
    for (KVOGuiPanelInterface* panel : self->registeredSnapshot()) panels.emplace_back(panel);
    for (const auto& panel : panels) {
        if (!panel) continue;
        try {
            panel->onHide();
        } catch (...) { KVOLogController::logexc(std::current_exception(), "Error in destroyAllIfExist"); }
    }
    std::lock_guard guard(self->panelUIsLock);
    self->panelUIs.clear();
}

void KVO::storeDialog(const std::string& pathToTemplate, KVOGuiPanelInterface* dialog) {
    if (KVO* self = instance()) self->dialogsBase[pathToTemplate] = dialog;
}

KVOGuiPanelInterface* KVO::storedDialog(std::string_view pathToTemplate) {
    KVO* self = instance();
    if (!self) return nullptr;
    auto it = self->dialogsBase.find(pathToTemplate);
    return it == self->dialogsBase.end() ? nullptr : it->second.get();
}

void KVO::logDialogOfOtherClass(std::string_view pathToTemplate) {
    KVOLogController::loge("getDialogIfExist - the dialog stored for " + std::string(pathToTemplate) +
                           " is of another class");
}

void KVO::pushUI(std::int32_t uiID, KVOGuiPanelInterface* newUI) {
    KVO* self = instance();
    if (!self) return;
    self->stackUI.push_back(uiID);
    self->stackPanelUI.emplace_back(newUI);
}

std::int32_t KVO::popUI(std::int32_t toRemoveID) {
    KVO* self = instance();
    if (!self || self->stackUI.empty() || self->stackUI.back() != toRemoveID) return -1;
    self->stackUI.pop_back();
    self->stackPanelUI.pop_back();
    return toRemoveID;
}

std::int32_t KVO::getActiveUIID() {
    KVO* self = instance();
    return self && !self->stackUI.empty() ? self->stackUI.back() : noActiveUI;
}

KVOGuiPanelInterface* KVO::getActivePanel() {
    KVO* self = instance();
    return self && !self->stackPanelUI.empty() ? self->stackPanelUI.back().get() : nullptr;
}

std::int32_t KVO::generateUniqueID() {
    KVO* self = instance();
    if (!self) return -1;
    if (self->uniqueID == std::numeric_limits<std::int32_t>::max()) self->uniqueID = 0;
    return ++self->uniqueID;
}

void KVO::clearUI() {
    KVO* self = instance();
    if (!self) return;
    self->stackUI = {};
    self->stackPanelUI = {};
}

std::vector<std::int32_t> KVO::openUIIds() {
    KVO* self = instance();
    return self ? self->stackUI : std::vector<std::int32_t>{};
}

KVOData* KVO::data() {
    KVO* self = instance();
    return self ? &self->dataBag : nullptr;
}

KVOGuiPanelInterface* KVO::createLoadingViewPanel() {
    KVO* self = instance();
    if (!self) return nullptr;
    if (self->loadingUI) return self->loadingUI.get();
    platform::SceneObject* templateObject = self->loadingUITemplate.get();
    if (!templateObject && !self->loadingUITemplatePath.empty())
        templateObject = loadTemplateIfNeed(self->loadingUITemplatePath);
    if (!templateObject) return nullptr;
    auto* panel = duplicateTemplate<KVOGuiPanelInterface>(*templateObject, "LoadingUI");
    if (!panel) return nullptr;
    panel->object().setName("LoadingUI");
    panel->object().setLocalScale({1, 1});
    self->loadingUI = panel;
    return panel;
}

void KVO::startLoadingScreen() {
    KVO* self = instance();
    if (!self) return;
    // The panel dies with its scene; the next start makes it again.
    if (!self->waitingScreenPanel) self->waitingScreenPanel = createLoadingViewPanel();
    KVOGuiPanelInterface* panel = self->waitingScreenPanel.get();
    if (!panel) {
        KVOLogController::loge("startLoadingScreen - Wrong path or doesn't implemented");
        return;
    }
    panel->destroyOnHide = false;
    if (!panel->isActiveAndEnabled()) panel->onShow();
    refreshLoadingScreenAnchors();
}

void KVO::stopLoadingScreen() {
    KVO* self = instance();
    if (self && self->waitingScreenPanel) self->waitingScreenPanel->onHide();
}

void KVO::refreshLoadingScreenAnchors() {
    KVO* self = instance();
    if (!self || !self->waitingScreenPanel) return;
    if (self->loadingScreenRects.empty() || self->loadingScreenRectsOf != self->waitingScreenPanel) {
        self->loadingScreenRects.clear();
        for (platform::Widget* rect : self->waitingScreenPanel->object().getAllInChildren<platform::Widget>(true))
            self->loadingScreenRects.emplace_back(rect);
        self->loadingScreenRectsOf = self->waitingScreenPanel;
    }
    for (const auto& rect : self->loadingScreenRects)
        if (rect) rect->updateAnchors();
}

void KVO::keepLoadingScreenAnchored() {
    if (!waitingScreenPanel || !waitingScreenPanel->isActiveAndEnabled() || loadingScreenRects.empty()) return;
    for (const auto& rect : loadingScreenRects)
        if (rect && rect->hasAnchors() && !rect->root()) {
            refreshLoadingScreenAnchors();
            return;
        }
}

void KVO::startWaitingPanel(platform::Ref<KVOGuiPanelInterface>& panel, const char* name, const char* error) {
    if (!panel) panel = create<KVOGuiPanelInterface>("", name);
    if (!panel) {
        KVOLogController::loge(error);
        return;
    }
    panel->destroyOnHide = false;
    if (!panel->isActiveAndEnabled()) panel->onShow();
}

void KVO::startLoadingIAP() {
    if (KVO* self = instance())
        startWaitingPanel(self->waitingIAPPanel, "LoadingIAP", "startLoadingIAP - Wrong path or doesn't implemented");
}

void KVO::stopLoadingIAP() {
    KVO* self = instance();
    if (self && self->waitingIAPPanel) self->waitingIAPPanel->onHide();
}

void KVO::startLoadingADS() {
    if (KVO* self = instance())
        startWaitingPanel(self->waitingADSPanel, "LoadingADS", "startLoadingADS - Wrong path or doesn't implemented");
}

void KVO::stopLoadingADS() {
    KVO* self = instance();
    if (self && self->waitingADSPanel) self->waitingADSPanel->onHide();
}

void KVO::onLoadScene(std::int32_t sceneId, bool showLoadingScreen) {
    KVO* self = instance();
    if (!self) return;
    if (showLoadingScreen) startLoadingScreen();
    self->onSceneSounds(sceneId);
    self->onCheckInternetConnection();
    clearUI();
    // Dialogs waiting for the open one belong to the scene that is going away.
    DialogUtils::dropWaiting();
    self->clearTimers();
    self->onClearFonts();
    self->onSaveOnlineSave();
    self->onSceneWillChange(sceneId);
    auto& engine = platform::Engine::current();
    engine.setTimeScale(0);
    engine.loadScene(sceneId, platform::SceneLoadMode::Single);
    destroyAllIfExist();
    unloadUnusedAssets();
}
