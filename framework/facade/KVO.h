#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/facade/KVOData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class KVOSyncThread;
class KVOGuiPanelInterface;

namespace platform {
class ContentLoader;
class Widget;
} // namespace platform

/// The application facade: one persistent scene component from the boot scene to the end of the process.
/// It owns the main-thread queue and the frame timers, and runs them every frame. It also keeps the side of
/// the panel life cycle that outlives scenes: the registry of created panels by name, the panel templates,
/// the stack of open panels with their ids, the dialog store, the waiting panels and the scene load.
class KVO : public KVOBehaviour {
    MULVER_COMPONENT(KVO, KVOBehaviour)
public:
    using Action = std::function<void()>;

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
            pathForObject, customName, [](KVOGuiPanelInterface& p) { return dynamic_cast<T*>(&p) != nullptr; },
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

    /// Asked by a panel that hides while shown.
    virtual void requestConfigSave() {}
    /// Asked by every panel's default counter refresh.
    virtual void refreshCounters() {}
    /// Saves the configuration and the game now; the game facade fills it.
    virtual void forceSave() {}

    void onCreated() override;
    void onFrame() override;
    void onDestroyed() override;

protected:
    /// The game's per-frame hook, last step of every frame.
    virtual void onAppUpdate() {}
    // Steps of the scene load that belong to later layers: the sound factory stops its loops and picks the
    // scene's music, the throttled connectivity check, the font manager forgets its labels.
    virtual void onSceneSounds(std::int32_t /*sceneId*/) {}
    virtual void onCheckInternetConnection() {}
    virtual void onClearFonts() {}
    virtual void onSaveOnlineSave() {}
    virtual void onSceneWillChange(std::int32_t /*sceneId*/) {}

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
    KVOData dataBag;

    platform::Ref<KVOGuiPanelInterface> loadingUI;
    platform::Ref<KVOGuiPanelInterface> waitingScreenPanel;
    platform::Ref<KVOGuiPanelInterface> waitingIAPPanel;
    platform::Ref<KVOGuiPanelInterface> waitingADSPanel;
    std::vector<platform::Ref<platform::Widget>> loadingScreenRects;
    platform::Ref<KVOGuiPanelInterface> loadingScreenRectsOf;
};
