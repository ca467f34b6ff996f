/*
 * Gathers the framework's shared helpers for time, input, device data, text and language choice.
 * The replaceable parts (clock, input, device, user id source, language applier) sit in one Shared
 * record behind one mutex. Accessors copy what they need out under the lock, and stored functions
 * are called after it is released. The clock and the device are filled in on first use when nobody
 * has set them, while a missing input or user id source gives false or empty results.
 */
#include "framework/utils/KVOUtils.h"

#include "framework/gui/widgets/KVOWidgetHooks.h"

#include "framework/facade/KVO.h"
#include "framework/localization/KVOFontMgr.h"
#include "framework/localization/KVOLocalization.h"
#include "framework/logging/KVOLogController.h"
#include "framework/threads/KVOThread.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/SystemClock.h"
#include "platform/storage/Base64.h"
#include "platform/storage/PosixFileSystem.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <utility>

namespace {

using platform::SystemLanguage;

// Subtracting this lets seconds fit a signed 32-bit integer until 2078; counted from 1970 they
// would overflow in 2038.
constexpr std::int64_t kMsFrom1970To2010 = 1'262'304'000'000;

struct Shared {
    std::mutex lock;
    std::shared_ptr<const platform::Clock> clock;
    std::shared_ptr<const KVOInput> input;
    std::optional<KVOUtils::Device> device;
    std::function<std::string()> userId;
    std::function<void(const std::string&)> languageApplier;
};

// A local static is built on first use, and the language makes that construction thread-safe, so
// callers need no set-up order.
Shared& shared() {
    static Shared s;
    return s;
}

struct CountryRow {
    SystemLanguage language;
    std::string_view code;
};

constexpr std::array<CountryRow, 43> kCountryCodes = {{
    {SystemLanguage::Afrikaans, "ZA"},
    {SystemLanguage::Arabic, "SA"},
    {SystemLanguage::Basque, "US"},
    {SystemLanguage::Belarusian, "BY"},
    {SystemLanguage::Bulgarian, "BJ"},
    {SystemLanguage::Catalan, "ES"},
    {SystemLanguage::Chinese, "CN"},
    {SystemLanguage::Czech, "HK"},
    {SystemLanguage::Danish, "DK"},
    {SystemLanguage::Dutch, "BE"},
    {SystemLanguage::English, "US"},
    {SystemLanguage::Estonian, "EE"},
    {SystemLanguage::Faroese, "FU"},
    {SystemLanguage::Finnish, "FI"},
    {SystemLanguage::French, "FR"},
    {SystemLanguage::German, "DE"},
    {SystemLanguage::Greek, "JR"},
    {SystemLanguage::Hebrew, "IL"},
    {SystemLanguage::Hungarian, "HU"},
    {SystemLanguage::Icelandic, "IS"},
    {SystemLanguage::Indonesian, "ID"},
    {SystemLanguage::Italian, "IT"},
    {SystemLanguage::Japanese, "JP"},
    {SystemLanguage::Korean, "KR"},
    {SystemLanguage::Latvian, "LV"},
    {SystemLanguage::Lithuanian, "LT"},
    {SystemLanguage::Norwegian, "NO"},
    {SystemLanguage::Polish, "PL"},
    {SystemLanguage::Portuguese, "PT"},
    {SystemLanguage::Romanian, "RO"},
    {SystemLanguage::Russian, "RU"},
    {SystemLanguage::SerboCroatian, "SP"},
    {SystemLanguage::Slovak, "SK"},
    {SystemLanguage::Slovenian, "SI"},
    {SystemLanguage::Spanish, "ES"},
    {SystemLanguage::Swedish, "SE"},
    {SystemLanguage::Thai, "TH"},
    {SystemLanguage::Turkish, "TR"},
    {SystemLanguage::Ukrainian, "UA"},
    {SystemLanguage::Vietnamese, "VN"},
    {SystemLanguage::ChineseSimplified, "CN"},
    {SystemLanguage::ChineseTraditional, "CN"},
    {SystemLanguage::Unknown, "US"},
}};

// Rows with fewer than four codes leave the remaining slots as empty views, which the lookup has
// to skip.
struct LanguageRow {
    std::array<std::string_view, 4> codes;
    std::string_view language;
};

// Searched from the top, and the first row with a matching code wins, so the order of rows
// matters.
constexpr std::array<LanguageRow, 11> kLanguageByCountry = {{
    {{"EN", "AU", "GB", "US"}, "English"},
    {{"RU"}, "Russian"},
    {{"UA"}, "Ukrainian"},
    {{"PL"}, "Polski"},
    {{"JP"}, "Japanese"},
    {{"AT", "DE"}, "Deutschland"},
    {{"PT"}, "Portugues"},
    {{"FR"}, "French"},
    {{"ES"}, "Spain"},
    {{"IT"}, "Italiano"},
    {{"IN"}, "Hindi"},
}};

std::int64_t nowMs() { return KVOUtils::clock()->utcNowMs(); }

std::chrono::year_month_day civilDate(std::int64_t ms) {
    using namespace std::chrono;
    // Rounds down rather than toward zero, so times before 1970 get the right day: -1 ms falls on
    // 31 December 1969.
    return year_month_day(floor<days>(sys_time<milliseconds>(milliseconds(ms))));
}

void applyLanguage(const std::string& language) {
    // The language is set first, so that the font refresh happens with the new one in place.
    KVOLocalization::Set(language);
    if (KVOFontMgr* fonts = KVOFontMgr::mgr()) fonts->forceNotifyRefreshFont();
}

} // namespace

// Setting a null clock brings the system clock back at the next call. The caller shares ownership,
// so a clock in use survives being replaced by another thread.
std::shared_ptr<const platform::Clock> KVOUtils::clock() {
    auto& s = shared();
    std::lock_guard guard(s.lock);
    if (!s.clock) s.clock = std::make_shared<platform::SystemClock>();
    return s.clock;
}

void KVOUtils::setClock(std::shared_ptr<const platform::Clock> clock) {
    auto& s = shared();
    std::lock_guard guard(s.lock);
    s.clock = std::move(clock);
}

// Integer division truncates toward zero, as the clocks must.
std::int64_t KVOUtils::getTimeInMiliseconds() { return nowMs(); }
std::int64_t KVOUtils::getTimeInSeconds() { return nowMs() / 1000; }
std::int64_t KVOUtils::getTimeInMinutes() { return nowMs() / 60'000; }
// Counts from the start of 2010: a clock at 1,262,304,005,000 ms gives 5.
std::int32_t KVOUtils::getTimeInSecondsAsInt() {
    return static_cast<std::int32_t>((nowMs() - kMsFrom1970To2010) / 1000);
}
std::int32_t KVOUtils::getTimeInMinutesAsInt() {
    return static_cast<std::int32_t>((nowMs() - kMsFrom1970To2010) / 60'000);
}

// Counts from 1 in the UTC calendar, so 1 January gives 1 and 1 February gives 32.
std::int32_t KVOUtils::getTodaysDay() {
    using namespace std::chrono;
    const year_month_day date = civilDate(nowMs());
    return int((sys_days(date) - sys_days(date.year() / January / 1)).count()) + 1;
}

// Writes day/month/year and the local time, with the hour not padded. Any exception, from the
// clock for instance, becomes UNKNOWN instead of reaching the caller.
std::string KVOUtils::getFormatedRightNowTime() {
    try {
        const auto clock = KVOUtils::clock();
        const std::int64_t utc = clock->utcNowMs();
        // The offset is added to the UTC time, so the UTC calendar functions below produce local
        // fields.
        const std::int64_t local = utc + std::int64_t(clock->localOffsetSeconds(utc)) * 1000;
        const auto date = civilDate(local);
        if (!date.ok()) return "UNKNOWN";
        // What is left after taking off the local midnight: 3,723,000 ms becomes 1:02:03.
        const std::int64_t msOfDay = local - std::chrono::sys_days(date).time_since_epoch().count() * 86'400'000LL;
        const std::int64_t secondOfDay = msOfDay / 1000;
        char text[48];
        std::snprintf(text, sizeof text, "%02u/%02u/%04d %d:%02d:%02d", unsigned(date.day()), unsigned(date.month()),
                      int(date.year()), int(secondOfDay / 3600), int(secondOfDay / 60 % 60), int(secondOfDay % 60));
        return text;
    } catch (...) { return "UNKNOWN"; }
}

bool KVOUtils::isiPad() {
    const Device d = device();
    return isiPad(d.screenWidth, d.screenHeight);
}

// Tells by shape alone, in either orientation: 1024 by 768 gives 1.333 and passes, 1920 by 1080
// gives 1.78 and does not. A side of zero or less is refused before the division.
bool KVOUtils::isiPad(int width, int height) {
    const int longer = std::max(width, height);
    const int shorter = std::min(width, height);
    if (shorter <= 0) return false;
    const float ratio = float(longer) / float(shorter);
    return ratio > 1.32f && ratio < 1.35f;
}

void KVOUtils::updateTime(float newTime) {
    if (platform::Engine::exists()) platform::Engine::current().setTimeScale(newTime);
}

void KVOUtils::setInput(std::shared_ptr<const KVOInput> input) {
    auto& s = shared();
    std::lock_guard guard(s.lock);
    s.input = std::move(input);
}

// Returns a shared pointer, so a caller can finish its frame with this input even if setInput
// replaces it meanwhile. Null until one is set.
std::shared_ptr<const KVOInput> KVOUtils::input() {
    auto& s = shared();
    std::lock_guard guard(s.lock);
    return s.input;
}

bool KVOUtils::GetKeyDown(int keyCode) {
    const auto in = input();
    return in && in->keyWentDown(keyCode);
}

bool KVOUtils::GetKeyUp(int keyCode) {
    const auto in = input();
    return in && in->keyWentUp(keyCode);
}

bool KVOUtils::GetKey(int keyCode) { return GetKeyUp(keyCode); }

void KVOUtils::setDevice(Device device) {
    auto& s = shared();
    std::lock_guard guard(s.lock);
    s.device = std::move(device);
}

// Reads the system's data once and keeps it until setDevice replaces it. The read happens under
// the lock, so a second caller waits for the result instead of reading again.
KVOUtils::Device KVOUtils::device() {
    auto& s = shared();
    std::lock_guard guard(s.lock);
    if (!s.device) {
        platform::PosixFileSystem files;
        const platform::DeviceInfo info = platform::DeviceInfo::read(files);
        Device d;
        // The model also serves as the name, and fields not filled here keep their defaults.
        d.name = info.model;
        d.model = info.model;
        d.operatingSystem = info.operatingSystem;
        s.device = d;
    }
    return *s.device;
}

void KVOUtils::setUserIdSource(std::function<std::string()> source) {
    auto& s = shared();
    std::lock_guard guard(s.lock);
    s.userId = std::move(source);
}

std::string KVOUtils::getUniqueID() {
    // Copied out and called without the lock: the mutex is not recursive, so a source that used
    // another accessor of this class would otherwise block forever.
    std::function<std::string()> source;
    {
        auto& s = shared();
        std::lock_guard guard(s.lock);
        source = s.userId;
    }
    return source ? source() : std::string();
}

void KVOUtils::printFullInfo() {
    const Device d = device();
    KVOLogController::logi("DeviceModel: " + d.model);
    KVOLogController::logi("DeviceType: " + d.type);
    KVOLogController::logi("OperatingSystem: " + d.operatingSystem);
    KVOLogController::logi("ResolutionSize: " + std::to_string(d.screenWidth) + "x" + std::to_string(d.screenHeight));
    KVOLogController::logi("IsIphoneXFamily: False");
}

std::string KVOUtils::getDeviceNiceInfoString() {
    const Device d = device();
    return "\nDevice Name: " + d.name + "<br>\nDevice Model: " + d.model + "<br>\nDevice Type: " + d.type +
           "<br>\nSystem: " + d.operatingSystem + "<br>\nID: " + getUniqueID();
}

// Returns the text after the last dot, without the dot: "a/b.png" gives "png". A dot before the
// last slash belongs to a folder, so "dir.d/file" gives an empty string.
std::string KVOUtils::getExtension(std::string_view fileNameOrPath) {
    const auto slash = fileNameOrPath.find_last_of('/');
    const auto dot = fileNameOrPath.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    return std::string(fileNameOrPath.substr(dot + 1));
}

std::vector<std::uint8_t> KVOUtils::getByteArray(std::string_view data) { return {data.begin(), data.end()}; }

std::string KVOUtils::Base64Decode(std::string_view base64EncodedData) {
    auto bytes = platform::base64Decode(base64EncodedData);
    // The decoder reports bad text by an empty result; callers of this method get an exception
    // instead.
    if (!bytes) throw std::invalid_argument("not Base64 text");
    return std::string(bytes->begin(), bytes->end());
}

std::vector<std::uint8_t> KVOUtils::readAllBytes(std::istream& reader) {
    std::vector<std::uint8_t> buffer;
    std::array<char, 1024> chunk;
    while (reader) {
        reader.read(chunk.data(), chunk.size());
        // The last read is usually short, so only the count really read is appended: 1500 bytes
        // arrive as 1024 and then 476.
        buffer.insert(buffer.end(), chunk.begin(), chunk.begin() + reader.gcount());
    }
    // Reaching the end also sets the fail bit, so only the bad bit marks a real read error. The
    // partial data is dropped then.
    if (reader.bad()) {
        buffer = {};
        throw std::ios_base::failure("readAllBytes: the stream failed");
    }
    return buffer;
}

// A language without a row falls back to the same code as Unknown.
std::string KVOUtils::ToCountryCode(platform::SystemLanguage language) {
    for (const CountryRow& row : kCountryCodes)
        if (row.language == language) return std::string(row.code);
    return "US";
}

// Accepts longer tags, since a code may stand anywhere in the text: "de-AT" becomes "DE-AT" and
// matches the row with "AT" and "DE". No match gives no value.
std::optional<std::string> KVOUtils::languageForCountry(std::string_view countryCode) {
    std::string upper(countryCode);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    // An empty code would be found in every text, hence the check for it below.
    for (const LanguageRow& row : kLanguageByCountry)
        for (std::string_view code : row.codes)
            if (!code.empty() && upper.find(code) != std::string::npos) return std::string(row.language);
    return std::nullopt;
}

// Despite its name this also switches the language: true means that one was found and handed on,
// false that nothing changed. While no languages are loaded, the check against the table is
// skipped.
bool KVOUtils::isLanguageSet(std::string_view lang) {
    const auto language = languageForCountry(lang);
    // A language the loaded table has no texts for is no choice: the player is asked instead.
    if (!language || (!KVOLocalization::languages().empty() && !KVOLocalization::HasLanguage(*language))) return false;
    // The applier is copied out so that it runs unlocked and may call back into this class. It
    // comes first, then the game's hooks, and the direct change is the last resort.
    std::function<void(const std::string&)> applier;
    {
        auto& s = shared();
        std::lock_guard guard(s.lock);
        applier = s.languageApplier;
    }
    // The game's configuration keeps the language: stored there, the start-up's language loading keeps it.
    if (applier)
        applier(*language);
    else if (KVOWidgetHooks* game = KVOWidgetHooks::current())
        game->updateLanguage(*language);
    else
        applyLanguage(*language);
    return true;
}

void KVOUtils::setLanguageApplier(std::function<void(const std::string&)> applier) {
    auto& s = shared();
    std::lock_guard guard(s.lock);
    s.languageApplier = std::move(applier);
}

// Runs the reset once on the main thread after 100 ms of real time, so a paused game does not
// delay it. Without a facade the reset is dropped.
void kvo_utils_detail::resetLater(std::function<void()> reset) {
    // On the facade, which is always active: the owner itself may be inactive and would never run it.
    if (KVO* facade = KVO::instance()) KVOThread::onPostStart(facade, 100, std::move(reset));
}
