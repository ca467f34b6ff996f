#include "app/ServiceWiring.h"

#include "framework/facade/KVO.h"
#include "framework/facade/KVOGameServicesPlatform.h"
#include "framework/facade/KVOPrefs.h"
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

namespace app {
namespace {

void postToMain(std::function<void()> call) { KVO::runOnMain(std::move(call)); }

} // namespace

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
    try {
        platform::AccountSettings::set(loadSettings(*files_, contentFolder, dataFolder));
    } catch (const platform::SettingsError& error) {
        throw platform::AppError(std::string("the account settings cannot be used: ") + error.what());
    }
    const auto& settings = platform::AccountSettings::current();

    platform::ServicePreferences::install(&KVOPrefs::store());

    analytics_ = std::make_shared<platform::LocalAnalyticsService>(*files_, (dataFolder / "analytics.jsonl").string(),
                                                                   settings.analyticsFileLimitBytes, postToMain);
    ServiceGameAnalytics::setService(analytics_);
    FacadeAnalyticsHub::install();

    gameServices_ =
        std::make_shared<platform::LocalGameServices>(*files_, (dataFolder / "gameservices.json").string(), postToMain);
    KVOGameServicesNative::setPlatform(gameServices_);
    KVOGameServicesPlatform::install(std::make_shared<FacadeGameServices>());

    notifications_ =
        std::make_shared<platform::LocalNotificationService>(*files_, (dataFolder / "notifications.json").string());
    KVOLocalNotifications::setService(notifications_);

    nativeHost_ = std::make_shared<platform::LocalNativeHost>(postToMain);
    KVOLibBridge::setHost(nativeHost_);
}

ServiceWiring::~ServiceWiring() {
    KVOLibBridge::useLocalHost();
    KVOLocalNotifications::setService(nullptr);
    KVOGameServicesPlatform::install(nullptr);
    KVOGameServicesNative::setPlatform(nullptr);
    FacadeAnalyticsHub::uninstall();
    ServiceGameAnalytics::setService(nullptr);
    platform::ServicePreferences::install(nullptr);
}

} // namespace app
