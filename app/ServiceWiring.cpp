/*
 * Connects the game's service hooks to the local services for the length of one run. The
 * constructor loads the account settings, then makes each service and installs it in the static
 * hook through which the rest of the program reaches it, and last puts the manager components on
 * objects in the engine's kept scene. The destructor destroys those objects first and then clears
 * the hooks, largely in reverse. The hooks are shared by the whole process, so two of these
 * objects alive at once would overwrite each other's services, and the first to go would clear
 * them for both.
 */
#include "app/ServiceWiring.h"

#include "framework/facade/KVOConsentStep.h"
#include "game/screens/store/RuvOruzGrants.h"
#include "game/screens/store/SpecialOfferDialogGUI.h"
#include "platform/scene/Engine.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/AdsPrivacyUI.h"
#include "services/ads/AdvertiseUtils.h"
#include "services/ads/MediationTulvoAds.h"
#include "services/game_services/GameServicesPanel.h"
#include "services/game_services/KVOGame.h"
#include "services/purchases/GCPurchase.h"
#include "services/purchases/GameGrants.h"
#include "services/purchases/KVOStore.h"

#include "framework/facade/KVO.h"
#include "framework/facade/KVOGameServicesPlatform.h"
#include "framework/facade/KVOPrefs.h"
#include "game/state/RuvOruz.h"
#include "platform/app/AppError.h"
#include "platform/services/LocalAnalyticsService.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/LocalNativeHost.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/services/ServicePreferences.h"
#include "services/analytics/FacadeAnalyticsHub.h"
#include "services/analytics/ServiceGameAnalytics.h"
#include "services/game_services/FacadeGameServices.h"
#include "services/game_services/KVOGameServicesNative.h"
#include "services/native/KVOLibBridge.h"
#include "services/notifications/KVOLocalNotifications.h"
#include "services/notifications/LocalNotificationUtils.h"
#include "services/notifications/NotificationUtils.h"

namespace app {
namespace {

// Handed to the local services as their way to deliver calls, so that what they post goes through
// KVO::runOnMain.
void postToMain(std::function<void()> call) { KVO::runOnMain(std::move(call)); }

} // namespace

// With a shipped file, AccountSettings::load gets both paths. Without one, the local file alone is
// applied over the defaults, and if that is missing too, the plain defaults are returned. A local
// file that exists but cannot be read is an error, not a reason to fall back.
platform::AccountSettings ServiceWiring::loadSettings(platform::FileSystem& files,
                                                      const std::filesystem::path& contentFolder,
                                                      const std::filesystem::path& dataFolder) {
    using platform::AccountSettings;
    const std::string shipped = (contentFolder / "settings" / AccountSettings::fileName).string();
    const std::string local = (dataFolder / AccountSettings::fileName).string();
    if (files.exists(shipped)) return AccountSettings::load(files, shipped, local);
    AccountSettings settings;
    if (!files.exists(local)) return settings;
    auto text = files.readText(local);
    if (!text.ok())
        throw platform::SettingsError(local + ": cannot be read (" + std::string(toString(text.error())) + ")");
    AccountSettings::apply(settings, text.value(), local);
    return settings;
}

ServiceWiring::ServiceWiring(std::shared_ptr<platform::FileSystem> files, const std::filesystem::path& contentFolder,
                             const std::filesystem::path& dataFolder)
    : files_(std::move(files)) {
    // Comes before any hook is installed because a constructor that throws does not get its
    // destructor run: a hook set earlier would stay behind. The SettingsError is turned into an
    // AppError that keeps its text.
    try {
        platform::AccountSettings::set(loadSettings(*files_, contentFolder, dataFolder));
    } catch (const platform::SettingsError& error) {
        throw platform::AppError(std::string("the account settings cannot be used: ") + error.what());
    }
    const auto& settings = platform::AccountSettings::current();

    platform::ServicePreferences::install(&KVOPrefs::store());

    // The limit on the analytics file comes from the settings, which is another reason for setting
    // them first.
    analytics_ = std::make_shared<platform::LocalAnalyticsService>(*files_, (dataFolder / "analytics.jsonl").string(),
                                                                   settings.analyticsFileLimitBytes, postToMain);
    ServiceGameAnalytics::setService(analytics_);
    FacadeAnalyticsHub::install();

    gameServices_ =
        std::make_shared<platform::LocalGameServices>(*files_, (dataFolder / "gameservices.json").string(), postToMain);
    // The platform is set below the facade: KVOGameServicesNative gets the local service, and the
    // framework's hook gets a FacadeGameServices.
    KVOGameServicesNative::setPlatform(gameServices_);
    KVOGameServicesPlatform::install(std::make_shared<FacadeGameServices>());

    notifications_ =
        std::make_shared<platform::LocalNotificationService>(*files_, (dataFolder / "notifications.json").string());
    KVOLocalNotifications::setService(notifications_);
    KVOLocalNotifications::setNotificationsEnabled([] {
        // The game is looked up at each call, since it can be made after this object or be gone
        // before it. While there is no RuvOruz instance, notifications count as enabled.
        const auto* game = dynamic_cast<const RuvOruz*>(KVO::instance());
        return !game || game->areNotificationEnabled();
    });
    LocalNotificationUtils::setDailyDiamondsAvailable(
        [] { return AdvertiseUtils::canShowAdsFor(AdvertiseUtils::ADS_REWARDS_DAILY); });
    NotificationUtils::setSpecialOfferDialog([] {
        // The dialog may not be created, in which case the offer is skipped.
        if (SpecialOfferDialogGUI* offer = SpecialOfferDialogGUI::create()) offer->onShow();
    });

    // The callback captures `this`, while the service is shared and may outlive this object, so
    // the destructor has to clear it. Moving this object would also break it, and the deleted copy
    // operations rule that out.
    gameServices_->setScreenPresenter(
        [this](const platform::LocalGameServices::Screen& screen) { presentGameServicesScreen(screen); });

    nativeHost_ = std::make_shared<platform::LocalNativeHost>(postToMain);
    KVOLibBridge::setHost(nativeHost_);

    GameGrants::install(std::make_shared<RuvOruzGrants>());
    AdsPrivacyUI::install();
    // The managers outlive every scene; each keeps itself across scene loads as a singleton.
    if (platform::Engine::exists()) {
        platform::Scene& kept = platform::Engine::current().keptScene();
        auto& ads = platform::SceneObject::create("AdsMgr", kept);
        ads.add<AdsMgr>();
        adsObject_ = &ads;
        auto& purchases = platform::SceneObject::create("GCPurchase", kept);
        purchases.add<GCPurchase>();
        purchasesObject_ = &purchases;
        auto& notifications = platform::SceneObject::create("LocalNotificationUtils", kept);
        notifications.add<LocalNotificationUtils>();
        notificationsObject_ = &notifications;
    }
}

// Shows the screen the local game services ask for: the unlocked achievements, or for any other
// kind the four leaderboards. If no panel can be created, the request is dropped.
void ServiceWiring::presentGameServicesScreen(const platform::LocalGameServices::Screen& screen) const {
    GameServicesPanel* panel = GameServicesPanel::create();
    if (!panel) return;
    using Kind = platform::LocalGameServices::Screen::Kind;
    if (screen.kind == Kind::Achievements) {
        panel->showAchievements(screen.unlocked);
        return;
    }
    // Each pair joins the key given to the panel with the id under which the service stores
    // scores. The order here is the order in which the rows are passed on.
    const std::pair<const char*, std::string> boards[] = {{"leaderboard_score", KVOGame::LEADERBOARD_SCORE()},
                                                          {"leaderboard_height", KVOGame::LEADERBOARD_HEIGHT()},
                                                          {"leaderboard_money", KVOGame::LEADERBOARD_MONEY()},
                                                          {"leaderboard_diamond", KVOGame::LEADERBOARD_DIAMOND()}};
    std::vector<GameServicesPanel::Board> rows;
    for (const auto& [key, id] : boards) rows.push_back({key, gameServices_->best(id)});
    panel->showLeaderboards(rows);
}

// The order matters. The manager objects are told to go while the services are still installed, in
// the reverse order of their creation. Only then are the callbacks and services cleared, so that
// nothing in the static hooks refers to this object or its members after they are gone.
ServiceWiring::~ServiceWiring() {
    if (platform::SceneObject* object = notificationsObject_.get()) object->destroy();
    if (platform::SceneObject* object = purchasesObject_.get()) object->destroy();
    if (platform::SceneObject* object = adsObject_.get()) object->destroy();
    KVOConsentStep::install(nullptr);
    GameGrants::install(nullptr);
    // Done through the member, which is still alive here: members are destroyed only after this
    // body ends.
    gameServices_->setScreenPresenter({});
    KVOLibBridge::useLocalHost();
    LocalNotificationUtils::setDailyDiamondsAvailable({});
    NotificationUtils::setSpecialOfferDialog({});
    KVOLocalNotifications::setNotificationsEnabled({});
    KVOLocalNotifications::setService(nullptr);
    KVOGameServicesPlatform::install(nullptr);
    KVOGameServicesNative::setPlatform(nullptr);
    FacadeAnalyticsHub::uninstall();
    ServiceGameAnalytics::setService(nullptr);
    // Installed first among the services and so cleared after them, which keeps the preference
    // store in place while they are being removed.
    platform::ServicePreferences::install(nullptr);
    // The store and the ad mediation are made on first use over the files and hooks of this run; the next game
    // made in the same process makes its own.
    KVOStore::setService(nullptr);
    MediationTulvoAds::setService(nullptr);
}

} // namespace app
