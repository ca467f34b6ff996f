#include "framework/facade/KVO.h"

#include "framework/facade/KVOConsentStep.h"
#include "framework/facade/KVOPurchaseService.h"
#include "framework/facade/KVOStartupLogo.h"
#include "framework/files/KVOFilesUtils.h"
#include "framework/gui/DialogUtils.h"
#include "framework/gui/KVOGuiPanelInterface.h"
#include "framework/gui/widgets/KVOWidgetHooks.h"
#include "framework/localization/KVOFontMgr.h"
#include "framework/localization/KVOLocalization.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "framework/net/KVODataRequestUtils.h"
#include "framework/threads/KVOSyncThread.h"
#include "framework/threads/KVOThread.h"
#include "framework/utils/KVOUtils.h"
#include "platform/core/Random.h"
#include "platform/device/DeviceId.h"
#include "platform/device/Locale.h"
#include "platform/device/RandomGuidSource.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/scene/Clone.h"
#include "platform/scene/ContentLoader.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>

MULVER_REGISTER_COMPONENT(KVO)

namespace {

KVO* facadeInstance = nullptr;
std::optional<std::string> persistentDataPath;
std::function<std::string()> deviceIdSource;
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
        .field("loadingUITemplatePath", &KVO::loadingUITemplatePath)
        .field("loadingScreenPanel", &KVO::loadingScreenPanel)
        .field("gameName", &KVO::gameName)
        .field("wasAlreadyLoaded", &KVO::wasAlreadyLoaded);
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

void KVO::setPersistentDataPath(std::string path) {
    if (path.empty())
        persistentDataPath.reset();
    else
        persistentDataPath = std::move(path);
}

KVOAnalyticsHub* KVO::analytics() {
    KVO* self = instance();
    return self ? self->analyticsMgr.get() : nullptr;
}

KVOStartupLogo* KVO::startupLogo() const { return dynamic_cast<KVOStartupLogo*>(loadingScreenPanel.get()); }

void KVO::onCreated() {
    if (facadeInstance && facadeInstance != this) {
        // Gone before its first frame: none of its own steps run.
        object().destroy();
        return;
    }
    facadeInstance = this;
    i(startLine);
    object().keepAcrossScenes();
    KVOUtils::setUserIdSource([] { return UserUniqueID(); });

    analyticsMgr = KVOAnalyticsHub::make();
    if (analyticsMgr) analyticsMgr->onAwake();
    if (persistentDataPath) KVOConst::gameSavePath = *persistentDataPath + "/";
    KVODataRequestUtils::readSettings();
    KVOFilesUtils::createNewLogFile();
    checkAndLoadTranslationsFromLocal();
    KVOLocalization::loadLocalization();
    if (loadingScreenPanel) loadingScreenPanel->object().setActive(true);

    KVOConst::isFirstOpen = loadConfig();
    if (KVOConst::isFirstOpen) {
        grantFirstOpenDiamonds(firstOpenDiamonds);
        KVOPrefs::store().setInt("firstMulverGameOpenTime", KVOUtils::getTimeInMinutesAsInt());
        KVOPrefs::save();
        // Written at once: a player who quits on the language panel must keep the gift.
        saveConfig();
    } else {
        loadGame();
    }
    if (settingsGet("tutorial_0", -5) >= 1) turnOffTutorial();
    if (gameConfig) {
        gameConfig->userID = KVOUtils::getUniqueID();
        gameConfig->recountGameConfigTimes();
    }
    onAwake();
}

void KVO::onStarted() {
    if (!startupLogo()) return;
    if (analyticsMgr) analyticsMgr->onStart();
    auto afterConsent = [self = platform::Ref<KVO>(this)] {
        if (KVO* live = self.get()) live->offerLanguage();
    };
    if (auto consent = KVOConsentStep::current())
        consent->showAdsPrivacy(std::move(afterConsent));
    else
        afterConsent();
}

void KVO::offerLanguage() {
    KVOStartupLogo* logo = startupLogo();
    if (!logo) return;
    logo->onShowWithDelegate(KVOConst::isFirstOpen, [self = platform::Ref<KVO>(this)] {
        if (KVO* live = self.get()) live->onStartInitializing();
    });
}

namespace {

void showStatus(const std::string& text) {
    KVOLogController::logi(text);
    KVOConst::KVOStatus = text;
}

} // namespace

void KVO::updateStatus(const std::string& newStatus) { showStatus(newStatus); }

void KVO::onStartInitializing() {
    updateStatus("Loading language...");
    loadLanguage();
    // The worker touches only process-wide state: the facade may be gone before it ends.
    KVOThread::onStart(
        this,
        [] {
            showStatus("Checking internet connection...");
            KVODataRequestUtils::checkInternetConnection();
        },
        [self = platform::Ref<KVO>(this)] {
            if (KVO* live = self.get()) live->afterConnectivityProbe();
        });
}

void KVO::afterConnectivityProbe() {
    updateStatus("Initializing purchases...");
    if (KVOPurchaseService* purchases = KVOPurchaseService::current()) purchases->initIAP();
    updateStatus("Initializing game center...");
    initGameCenter([] { i("Init game center success"); });
    updateStatus("Initializing game...");
    gameInit([self = platform::Ref<KVO>(this), started = std::make_shared<bool>(false)] {
        KVO* live = self.get();
        if (!live || std::exchange(*started, true)) return;
        live->saveConfig();
        live->saveGame();
        live->startGame();
        if (KVOStartupLogo* logo = live->startupLogo()) {
            live->loadingScreenPanel = nullptr;
            logo->onDismissLogo();
        }
    });
}

void KVO::checkInternetConnection() {
    KVO* self = instance();
    if (!self) return;
    const std::int64_t now = KVOUtils::getTimeInSecondsAsInt();
    if (now - settingsGet("lastInternetCheck", 0) < internetCheckSeconds) return;
    KVOThread::onStart(
        self, [] { KVODataRequestUtils::checkInternetConnection(); },
        // A throttle stamp, not worth a write of its own: the next save of the store takes it along.
        [] { KVOPrefs::store().setInt("lastInternetCheck", KVOUtils::getTimeInSecondsAsInt()); });
}

void KVO::attachWorld(std::int32_t scene) {
    platform::Engine::current().loadScene(scene, platform::SceneLoadMode::Additive);
}

bool KVO::checkIfWeCanDownloadData() {
    using namespace std::chrono;
    const auto clock = KVOUtils::clock();
    const std::int64_t utcMs = clock->utcNowMs();
    const auto local =
        sys_time<milliseconds>(milliseconds(utcMs + std::int64_t(clock->localOffsetSeconds(utcMs)) * 1000));
    const auto today = floor<days>(local);
    const year_month_day date(today);
    const int dayOfYear = int((today - sys_days(date.year() / January / 1)).count()) + 1;
    return settingsGet("lastCheckedDataDayOfTheYear", 0) != dayOfYear;
}

std::string KVO::UserUniqueID() {
    KVO* self = instance();
    if (!self) return {};
    if (std::string* id = self->configUserId()) return *id;
    return self->gameConfig ? self->gameConfig->userID : std::string();
}

void KVO::attachID() {
    std::string* id = configUserId();
    if (!id) return;
    if (id->size() > 5) {
        i(KVOUtils::isEditor() ? "User ID Correct: " + *id : std::string("User ID Correct"));
        return;
    }
    *id = generateString();
    i("New User ID Generated");
}

void KVO::setDeviceIdSource(std::function<std::string()> source) { deviceIdSource = std::move(source); }

std::string KVO::deviceIdentifier() {
    if (deviceIdSource) return deviceIdSource();
    if (KVOConst::gameSavePath.empty()) return {};
    // Drawn from the shared random source, so that a seeded run makes the same identifier.
    platform::RandomGuidSource guids(platform::Random::shared().next());
    return platform::DeviceId::loadOrCreate(KVOFilesUtils::fileSystem(), KVOConst::gameSavePath + deviceIdFileName,
                                            guids);
}

std::string KVO::generateString() {
    static constexpr std::string_view alphabet = "abcdefghijklmnouqprstxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string device = deviceIdentifier();
    // Without a device identifier the id is the marker itself, which attachID keeps from then on.
    if (device.empty()) return "WRONG_UNIQUE_ID";
    std::erase_if(device, [](char c) { return c == '-' || c == '.' || c == ',' || c == '_'; });
    const std::string devicePart = device.substr(0, 5);

    const std::string seconds = std::to_string(KVOUtils::getTimeInSeconds());
    // The 8 characters before the last one: the digits that change from day to day.
    const std::size_t end = seconds.empty() ? 0 : seconds.size() - 1;
    const std::size_t begin = end > 8 ? end - 8 : 0;
    const std::string timePart = seconds.substr(begin, end - begin);

    std::string randomPart;
    for (int n = 0; n < 8; ++n)
        randomPart += alphabet[std::size_t(platform::Random::shared().range(0, int(alphabet.size())))];

    const std::string id = devicePart + timePart + randomPart;
    if (KVOUtils::isEditor()) e("ID: " + id);
    if (KVOUtils::isAndroid()) return "KVO_AND_" + id;
    if (KVOUtils::isiOS()) return "KVO_IOS_" + id;
    return "WRONG_UNIQUE_ID";
}

bool KVO::isCountrySet() const {
    return !countryCode.empty() && countryCode.find("N/A") == std::string::npos &&
           countryCode.find("unknown") == std::string::npos;
}

std::string KVO::getCountry() {
    if (!isCountrySet()) {
        countryCode = KVOUtils::ToCountryCode(platform::Locale::fromEnvironment().systemLanguage());
        i("Active countryCode: " + countryCode);
    }
    return countryCode;
}

std::string KVO::getGameVersion() { return std::string("v") + MULVER_VERSION; }

bool KVO::storeSetting(const std::string& name, std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        e("Value was either too large or too small for an Int32: " + name);
        return false;
    }
    KVOPrefs::store().setInt(name, std::int32_t(value));
    return true;
}

void KVO::logUnknownSettingType(const std::string& name, const char* typeName) {
    e("Unknown type! " + std::string(typeName) + " for name " + name);
}

std::int32_t KVO::settingsGet(const std::string& name, std::int32_t defValue) {
    return name.empty() ? defValue : KVOPrefs::store().getInt(name, defValue);
}

float KVO::settingsGet(const std::string& name, float defValue) {
    return name.empty() ? defValue : KVOPrefs::store().getFloat(name, defValue);
}

std::string KVO::settingsGet(const std::string& name, const std::string& defValue) {
    return name.empty() ? defValue : KVOPrefs::store().getString(name, defValue);
}

void KVO::settingsDelete(const std::string& name) {
    if (name.empty()) return;
    KVOPrefs::store().remove(name);
    KVOPrefs::save();
}

platform::SceneObject* KVO::getObjectOrCreate(const std::string& path) {
    KVO* self = instance();
    if (self)
        if (auto cached = self->resourceObjects.find(path); cached != self->resourceObjects.end() && cached->second)
            return cached->second.get();
    platform::SceneObject* loaded = nullptr;
    if (loader && loader->hasTemplate(path)) {
        try {
            loaded = &loader->prototype(path);
        } catch (...) { KVOLogController::logexc(std::current_exception(), "getObjectOrCreate " + path); }
    }
    if (!loaded) {
        e("Resource not found: " + path);
        return nullptr;
    }
    if (self) self->resourceObjects[path] = loaded;
    return loaded;
}

void KVO::onFrame() {
    threadUpdate();
    updateTimers();
    keepLoadingScreenAnchored();
    onAppUpdate();
}

void KVO::onQuitting() {
    // Nothing is written here: the app shell has delivered the background event, which saved, before this.
    KVOConst::isClosing = true;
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
    return self ? &self->dataGame : nullptr;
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
    panel->keepsOnTop = true;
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
    panel->keepsOnTop = true;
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

void KVO::onSceneSounds(std::int32_t sceneId) {
    KVOWidgetHooks* game = KVOWidgetHooks::current();
    if (!game) return;
    game->stopAllSounds();
    game->updateMusic(sceneId);
}

void KVO::onClearFonts() {
    if (KVOFontMgr* fonts = KVOFontMgr::mgr()) fonts->clearFonts();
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
