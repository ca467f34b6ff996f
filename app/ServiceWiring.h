#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/AccountSettings.h"
#include "platform/services/LocalGameServices.h"
#include "platform/storage/FileSystem.h"

#include <filesystem>
#include <memory>

namespace platform {
class LocalAnalyticsService;
class LocalNotificationService;
class LocalNativeHost;
} // namespace platform

namespace app {

/// The mobile services over their local stand-ins, which keep their files in the data folder, reached through
/// the framework's hooks while this lives. The remote configuration's local backend answers on its own while the
/// settings name no backend address. The consent step, the game's grants, and the ads and purchase managers on
/// objects kept across scenes are in place from the start, and so is the game's notification manager.
class ServiceWiring {
public:
    /// Sets the account settings first; throws `platform::AppError` when they cannot be used. The services share
    /// the facade's preference store, so `KVOPrefs::install` comes first.
    ServiceWiring(std::shared_ptr<platform::FileSystem> files, const std::filesystem::path& contentFolder,
                  const std::filesystem::path& dataFolder);
    /// Puts every hook back to its own default.
    ~ServiceWiring();
    ServiceWiring(const ServiceWiring&) = delete;
    ServiceWiring& operator=(const ServiceWiring&) = delete;

    /// The content's settings file overridden by the data folder's. Content without a settings file (made for
    /// a test) starts from the defaults, which are the shipped file's. Throws `platform::SettingsError`.
    static platform::AccountSettings loadSettings(platform::FileSystem& files,
                                                  const std::filesystem::path& contentFolder,
                                                  const std::filesystem::path& dataFolder);

private:
    void presentGameServicesScreen(const platform::LocalGameServices::Screen& screen) const;

    std::shared_ptr<platform::FileSystem> files_;
    platform::Ref<platform::SceneObject> adsObject_;
    platform::Ref<platform::SceneObject> purchasesObject_;
    platform::Ref<platform::SceneObject> notificationsObject_;
    std::shared_ptr<platform::LocalAnalyticsService> analytics_;
    std::shared_ptr<platform::LocalGameServices> gameServices_;
    std::shared_ptr<platform::LocalNotificationService> notifications_;
    std::shared_ptr<platform::LocalNativeHost> nativeHost_;
};

} // namespace app
