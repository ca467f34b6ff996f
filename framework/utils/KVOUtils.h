#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/utils/KVOInput.h"
#include "platform/device/Clock.h"
#include "platform/device/SystemLanguage.h"
#include "platform/scene/Engine.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The framework's static utilities: clocks, platform flags, key input, country and language, device texts.
/// Every clock value is truncated toward zero.
class KVOUtils {
public:
    static constexpr std::int64_t HOUR = 3600;
    static constexpr std::int64_t DAY = 86400;
    static inline std::atomic<bool> isTakingScreenshot = false;

    /// The process-wide clock; the system clock unless a test or the driver replaced it. Any thread.
    static std::shared_ptr<const platform::Clock> clock();
    /// Null puts the system clock back.
    static void setClock(std::shared_ptr<const platform::Clock> clock);

    static std::int64_t getTimeInMiliseconds();
    static std::int64_t getTimeInSeconds();
    static std::int64_t getTimeInMinutes();
    /// Since 2010-01-01 00:00 UTC; the seconds leave the 32-bit range in 2078.
    static std::int32_t getTimeInSecondsAsInt();
    static std::int32_t getTimeInMinutesAsInt();
    /// Day of the year (1 to 366) of the current UTC date.
    static std::int32_t getTodaysDay();
    /// The local time as "dd/MM/yyyy H:mm:ss"; "UNKNOWN" when it cannot be formatted.
    static std::string getFormatedRightNowTime();

    static bool isAndroid() { return true; }
    static bool isiOS() { return false; }
    static bool isEditor() { return false; }
    static bool isEngineEditor() { return false; }
    static bool isiPhoneXFamily() { return false; }
    /// The screen's longer side over its shorter lies strictly between 1.32 and 1.35.
    static bool isiPad();
    static bool isiPad(int width, int height);
    static void vibrate() {}
    static void takeAScreenshot(KVOBehaviour*) {}
    /// Sets the engine's time scale.
    static void updateTime(float newTime);

    /// The frame's input; null leaves no key pressed and no touch.
    static void setInput(std::shared_ptr<const KVOInput> input);
    static std::shared_ptr<const KVOInput> input();
    static bool GetKeyDown(int keyCode);
    static bool GetKeyUp(int keyCode);
    /// The same test as `GetKeyUp`.
    static bool GetKey(int keyCode);

    /// The first component of type T, active or not, on an object named exactly `name`; null when none.
    template <class T>
    static T* Find(std::string_view name);

    /// What the device tells about itself. The app fills it; by default it is read from the system.
    struct Device {
        std::string name = "Unknown";
        std::string model = "Unknown";
        std::string type = "Desktop";
        std::string operatingSystem = "Linux";
        int screenWidth = 1024;
        int screenHeight = 768;
    };
    static void setDevice(Device device);
    static Device device();

    /// Where the player's user id comes from; the facade installs it. Empty without one.
    static void setUserIdSource(std::function<std::string()> source);
    static std::string getUniqueID();
    static void printFullInfo();
    static std::string getDeviceNiceInfoString();

    /// The extension without its dot ("save" for "a/b.save"); empty without one.
    static std::string getExtension(std::string_view fileNameOrPath);
    static std::vector<std::uint8_t> getByteArray(std::string_view data);
    /// Throws std::invalid_argument for text that is not Base64.
    static std::string Base64Decode(std::string_view base64EncodedData);
    /// Everything the stream holds; a read error throws std::ios_base::failure.
    static std::vector<std::uint8_t> readAllBytes(std::istream& reader);

    /// The country code assumed for a system language; "US" for one the table lacks.
    static std::string ToCountryCode(platform::SystemLanguage language);
    /// The language name chosen for a country code, if any; the earlier row of the table wins.
    static std::optional<std::string> languageForCountry(std::string_view countryCode);
    /// Chooses the language for a country code and applies it; false (and nothing changed) when none fits.
    static bool isLanguageSet(std::string_view lang);
    /// How a chosen language is applied; the game installs its configuration's language update. By default
    /// the localization table selects it and the font manager refreshes its labels.
    static void setLanguageApplier(std::function<void(const std::string&)> applier);

    /// Resets the view now when its owner is active, and again 100 ms later in any case.
    template <class ScrollView>
    static void resetScrollView(KVOBehaviour* go, ScrollView* scrollMain);
};

template <class T>
T* KVOUtils::Find(std::string_view name) {
    if (!platform::Engine::exists()) return nullptr;
    T* found = nullptr;
    for (platform::SceneObject* root : platform::Engine::current().allRoots()) {
        root->visit(true, [&](const platform::SceneObject& object) {
            if (object.name() == name) found = object.get<T>();
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

namespace kvo_utils_detail {
/// Runs `reset` on the main thread 100 ms of real time from now, hosted on the facade.
void resetLater(std::function<void()> reset);
} // namespace kvo_utils_detail

template <class ScrollView>
void KVOUtils::resetScrollView(KVOBehaviour* go, ScrollView* scrollMain) {
    if (!go || !scrollMain) return;
    if (go->object().activeInHierarchy()) {
        scrollMain->resetPosition();
        scrollMain->updatePosition();
    }
    kvo_utils_detail::resetLater([view = platform::Ref<ScrollView>(scrollMain)] {
        if (ScrollView* live = view.get()) {
            live->resetPosition();
            live->updatePosition();
        }
    });
}
