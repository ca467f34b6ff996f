#pragma once

#include "framework/facade/KVOAnalyticsHub.h"
#include "framework/facade/KVOGameServices.h"
#include "framework/facade/KVOPrefs.h"
#include "framework/settings/KVOInterfaceData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

class KVOSyncThread;
class KVOGuiPanelInterface;
class KVOStartupLogo;
class KVOTaskCheckerInterface;

namespace platform {
class ContentLoader;
class Widget;
} // namespace platform

/// The application facade: one persistent scene component from the boot scene to the end of the process.
/// It owns the main-thread queue and the frame timers, and runs them every frame. It also keeps the side of
/// the panel life cycle that outlives scenes: the registry of created panels by name, the panel templates,
/// the stack of open panels with their ids, the dialog store, the waiting panels and the scene load.
///
/// Its start-up: creation claims the singleton, reads the translations and the configuration and, after the
/// first open, the game; starting runs the consent step, the language choice on the logo popup, the
/// connectivity probe, purchases, game services and the game's initialisation, which finally lets the game
/// start. The game facade derives from it and fills the operations whose default does nothing.
class KVO : public KVOGameServices {
    MULVER_COMPONENT(KVO, KVOGameServices)
public:
    using Action = std::function<void()>;

    static constexpr const char* startLine = "========= START KVO GAME ========";
    /// Diamonds given on the first open.
    static constexpr std::int32_t firstOpenDiamonds = 50;
    /// Seconds between the end of one connectivity probe and the start of the next.
    static constexpr std::int32_t internetCheckSeconds = 100;

    /// The start-up logo popup (a component implementing KVOStartupLogo); set in content, forgotten once dismissed.
    platform::Ref<platform::Component> loadingScreenPanel;
    /// Sent to the backend by the game's initialisation; the real name is set in content.
    std::string gameName = "your game";
    bool wasAlreadyLoaded = false;
    /// Taken by the world-cell gateway around one stored cell.
    std::mutex lockThis;
    std::string countryCode = "unknown";

    /// What `getActiveUIID` answers when no panel is open.
    static constexpr std::int32_t noActiveUI = -1984512;

    /// Templates searched by name, in order; filled in content and by `loadTemplateIfNeed`.
    std::vector<platform::Ref<platform::SceneObject>> panelUITemplates;
    /// Resource paths of templates that belong to that list; read at the first lookup.
    std::vector<std::string> templatePaths = {"NEWUI/DialogAutoOKNO", "NEWUI/smallDialogUI", "NEWUI/DialogUpdateGame",
                                              "NEWUI/LoadingIAP", "NEWUI/LoadingADS"};
    /// The full-screen waiting panel: a template object, or else the template at `loadingUITemplatePath`.
    platform::Ref<platform::SceneObject> loadingUITemplate;
    std::string loadingUITemplatePath = "NEWUI/LoadingUI";

    static void describe(platform::Describe<KVO>& d);

    /// The singleton; null before the first facade is created.
    static KVO* instance();

    /// Callable from any thread, also before the facade exists: runs `action` on the main thread in the
    /// facade's next frame step.
    static void runOnMain(Action action);
    /// Drains the main-thread queue: what was queued before this call runs now, in order.
    static void threadUpdate();

    void addTimer(const std::shared_ptr<KVOSyncThread>& timer);
    void removeTimer(const KVOSyncThread* timer);
    void clearTimers();
    void updateTimers();
    std::size_t pendingTimerCount() const { return syncTimers.size(); }

    /// Where templates are read from by resource path; set by the app (and by tests).
    static void setContentLoader(platform::ContentLoader* loader);
    static platform::ContentLoader* contentLoader();

    /// The panel registered as `customName`, made from its template on first use, parented under the last UI
    /// root, registered and left inactive. Null, after an error line, when no template or no T exists.
    template <class T>
    static T* create(std::string_view pathForObject, std::string_view customName) {
        return static_cast<T*>(createPanel(
            pathForObject, customName,
            [](KVOGuiPanelInterface& p) {
                if constexpr (std::is_same_v<T, KVOGuiPanelInterface>)
                    return true;
                else
                    return dynamic_cast<T*>(&p) != nullptr;
            },
            [](platform::SceneObject& o) -> KVOGuiPanelInterface* { return o.get<T>(); }));
    }
    /// A copy of the template, inactive, under the last UI root; its component T, or null after an error line.
    template <class T>
    static T* duplicateTemplate(platform::SceneObject& templateObject, std::string_view customName) {
        platform::SceneObject* copy = cloneTemplate(templateObject, customName);
        if (!copy) return nullptr;
        if (T* found = copy->get<T>()) return found;
        copy->destroy();
        logMissingMainClass(customName);
        return nullptr;
    }
    /// The first listed template whose name contains `nameOfUI`.
    static platform::SceneObject* findTemplateUI(std::string_view nameOfUI);
    /// The template at a resource path, read once and kept for the process; listed for `findTemplateUI`.
    static platform::SceneObject* loadTemplateIfNeed(std::string_view pathForObject);

    /// The live registered panel of that name; a destroyed one counts as absent.
    static KVOGuiPanelInterface* findUI(std::string_view nameOfUI);
    static void removeUI(std::string_view nameOfUI);
    /// The live registered panels with their names, in registration order.
    static std::vector<std::pair<std::string, KVOGuiPanelInterface*>> createdInstance();
    static void hideIfExist(std::string_view nameOfUI);
    /// Hides every registered panel but the one whose object is "LoadingUI".
    static void hideAllIfExist();
    /// Hides every registered panel, then empties the registry.
    static void destroyAllIfExist();

    template <class T>
    static void addDialog(const std::string& pathToTemplate, T* dialogObj) {
        storeDialog(pathToTemplate, dialogObj);
    }
    /// The stored dialog as a T; null when absent, destroyed or of another class.
    template <class T>
    static T* getDialogIfExist(std::string_view pathToTemplate) {
        KVOGuiPanelInterface* stored = storedDialog(pathToTemplate);
        if (!stored) return nullptr;
        if (T* found = dynamic_cast<T*>(stored)) return found;
        logDialogOfOtherClass(pathToTemplate);
        return nullptr;
    }

    static void pushUI(std::int32_t uiID, KVOGuiPanelInterface* newUI);
    /// Pops both stacks when `toRemoveID` is on top and returns it; otherwise -1 and nothing changes.
    static std::int32_t popUI(std::int32_t toRemoveID);
    static std::int32_t getActiveUIID();
    static KVOGuiPanelInterface* getActivePanel();
    /// 1, 2, 3 and so on, back to 1 after the largest 32-bit value; -1 without a facade.
    static std::int32_t generateUniqueID();
    static void printStackUI() {}
    static void clearUI();
    /// The open panels' ids, bottom first.
    static std::vector<std::int32_t> openUIIds();

    static KVOData* data();

    static void startLoadingScreen();
    static void stopLoadingScreen();
    static KVOGuiPanelInterface* createLoadingViewPanel();
    static void refreshLoadingScreenAnchors();
    static void startLoadingIAP();
    static void stopLoadingIAP();
    static void startLoadingADS();
    static void stopLoadingADS();

    /// Loads scene `sceneId` in place of the current one, after clearing the panel side of the facade;
    /// the time scale stays 0 until the new scene's controller starts the game.
    static void onLoadScene(std::int32_t sceneId, bool showLoadingScreen);

    /// Asked by every panel's default counter refresh.
    virtual void refreshCounters() {}
    /// Saves the configuration and the game now; the game facade fills it.
    virtual void forceSave() {}

    /// The data folder the facade puts its files in (without the trailing "/"); the app sets it before the
    /// boot scene loads. Unset (or empty), `KVOConst::gameSavePath` stays as it is.
    static void setPersistentDataPath(std::string path);
    static KVOAnalyticsHub* analytics();
    bool wasEverythingAlreadyCreated() const { return wasAlreadyLoaded; }
    /// At most one probe starts per 100 seconds after the last finished one.
    static void checkInternetConnection();
    /// Starts an additive load of scene `scene`.
    void attachWorld(std::int32_t scene);
    /// True when the data was not checked yet on today's local date.
    bool checkIfWeCanDownloadData();
    /// Logs the text and shows it on the logo popup. Any thread.
    void updateStatus(const std::string& newStatus) override;
    /// The popup set on the facade, while it is set and alive.
    KVOStartupLogo* startupLogo() const;

    // The game facade's operations.
    virtual void saveGame() {}
    virtual void loadGame() {}
    virtual void showRateAppDialog(Action /*closeDialogDelegate*/) {}
    virtual void showNoInternetDialog() {}
    virtual void showOKDialog(const std::string& /*message*/, const std::string& /*title*/,
                              std::function<void(int dialogId, int button)> /*dialogDel*/) {}
    virtual void onAwake() {}
    /// Must call `delegateStart` once the game may start; until then the logo stays on screen.
    virtual void gameInit(Action /*delegateStart*/) {}
    virtual void startGame() {}
    virtual void checkGifts() {}
    virtual KVOTaskCheckerInterface* taskCheckerInterface() { return nullptr; }
    virtual bool areAdsRemoved() { return false; }
    virtual std::string createLoadingIAPPanel() { return {}; }
    virtual std::string createLoadingADSPanel() { return {}; }

    // User id, country and version.
    /// The player configuration's user id; without one, the framework configuration's.
    static std::string UserUniqueID();
    std::string getUniquID() { return UserUniqueID(); }
    /// Keeps a stored user id of more than 5 characters, else stores a new one.
    void attachID();
    static std::string generateString();
    /// The device identifier that user ids are made from: by default one made once and kept in the data
    /// folder's file `deviceIdFileName`; a test may install another source (empty puts the default back).
    static void setDeviceIdSource(std::function<std::string()> source);
    static std::string deviceIdentifier();
    static constexpr const char* deviceIdFileName = "deviceId";
    bool isCountrySet() const;
    std::string getCountry();
    static std::string getGameVersion();

    // Preference wrappers. Every write is followed by a save of the store.
    template <class T>
    static void settingsSave(const std::string& name, const T& value);
    static std::int32_t settingsGet(const std::string& name, std::int32_t defValue);
    static float settingsGet(const std::string& name, float defValue);
    static std::string settingsGet(const std::string& name, const std::string& defValue);
    static std::string settingsGet(const std::string& name, const char* defValue) {
        return settingsGet(name, std::string(defValue));
    }
    static void settingsDelete(const std::string& name);

    /// The template at a resource path, cached for the process; null after an error line when it is missing.
    static platform::SceneObject* getObjectOrCreate(const std::string& path);

    void onCreated() override;
    void onStarted() override;
    void onFrame() override;
    void onQuitting() override;
    void onDestroyed() override;

protected:
    /// The game's per-frame hook, last step of every frame.
    virtual void onAppUpdate() {}
    // Steps of the scene load: the game's sounds stop their engine and drill loops and pick the new scene's
    // music (through the widget hooks), the throttled connectivity check, the font manager forgets its labels.
    virtual void onSceneSounds(std::int32_t sceneId);
    virtual void onCheckInternetConnection() { checkInternetConnection(); }
    virtual void onClearFonts();
    virtual void onSaveOnlineSave() {}
    virtual void onSceneWillChange(std::int32_t /*sceneId*/) {}
    void checkConnectionOnResume() override { checkInternetConnection(); }

    // What the start-up changes in the game's configuration; the game facade fills them.
    /// The first open's gift: the configuration's diamonds become `diamonds`.
    virtual void grantFirstOpenDiamonds(std::int32_t /*diamonds*/) {}
    /// The tutorials were finished in an earlier installation: they are marked as done.
    virtual void turnOffTutorial() {}
    /// The player configuration's user id; null while there is no configuration.
    virtual std::string* configUserId() { return nullptr; }

private:
    using IsPanelOfType = bool (*)(KVOGuiPanelInterface&);
    using PanelOfType = KVOGuiPanelInterface* (*)(platform::SceneObject&);
    struct RegisteredPanel {
        std::string name;
        platform::Ref<KVOGuiPanelInterface> panel;
    };

    static KVOGuiPanelInterface* createPanel(std::string_view pathForObject, std::string_view customName,
                                             IsPanelOfType isT, PanelOfType panelOf);
    static platform::SceneObject* cloneTemplate(platform::SceneObject& templateObject, std::string_view customName);
    static void logMissingMainClass(std::string_view customName);
    static void storeDialog(const std::string& pathToTemplate, KVOGuiPanelInterface* dialog);
    static KVOGuiPanelInterface* storedDialog(std::string_view pathToTemplate);
    static void logDialogOfOtherClass(std::string_view pathToTemplate);
    void loadListedTemplates();
    std::vector<KVOGuiPanelInterface*> registeredSnapshot();
    void keepLoadingScreenAnchored();
    static void startWaitingPanel(platform::Ref<KVOGuiPanelInterface>& panel, const char* name, const char* error);

    std::vector<std::shared_ptr<KVOSyncThread>> syncTimers;
    std::int64_t uniqueTimerID = 0;

    std::mutex panelUIsLock;
    std::vector<RegisteredPanel> panelUIs;
    std::map<std::string, platform::Ref<platform::SceneObject>, std::less<>> templatesByPath;
    bool listedTemplatesRead = false;
    std::vector<std::int32_t> stackUI;
    std::vector<platform::Ref<KVOGuiPanelInterface>> stackPanelUI;
    std::int32_t uniqueID = 0;
    std::map<std::string, platform::Ref<KVOGuiPanelInterface>, std::less<>> dialogsBase;

    platform::Ref<KVOGuiPanelInterface> loadingUI;
    platform::Ref<KVOGuiPanelInterface> waitingScreenPanel;
    platform::Ref<KVOGuiPanelInterface> waitingIAPPanel;
    platform::Ref<KVOGuiPanelInterface> waitingADSPanel;
    std::vector<platform::Ref<platform::Widget>> loadingScreenRects;
    platform::Ref<KVOGuiPanelInterface> loadingScreenRectsOf;

    std::unique_ptr<KVOAnalyticsHub> analyticsMgr;
    std::map<std::string, platform::Ref<platform::SceneObject>, std::less<>> resourceObjects;

    void offerLanguage();
    void onStartInitializing();
    void afterConnectivityProbe();
    static bool storeSetting(const std::string& name, std::int64_t value);
    static void logUnknownSettingType(const std::string& name, const char* typeName);
};

template <class T>
void KVO::settingsSave(const std::string& name, const T& value) {
    if (name.empty()) return;
    if constexpr (requires { value.has_value(); }) {
        if (value.has_value()) settingsSave(name, *value);
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        if (value) settingsSave(name, std::string(value));
    } else if constexpr (std::is_pointer_v<T>) {
        if (value) settingsSave(name, *value);
    } else if constexpr (std::is_array_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        KVOPrefs::store().setString(name, std::string(value));
        KVOPrefs::save();
    } else if constexpr (std::is_same_v<T, float>) {
        KVOPrefs::store().setFloat(name, value);
        KVOPrefs::save();
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
        if (storeSetting(name, value)) KVOPrefs::save();
    } else if constexpr (std::is_same_v<T, bool>) {
        logUnknownSettingType(name, "bool");
    } else {
        logUnknownSettingType(name, typeid(T).name());
    }
}
