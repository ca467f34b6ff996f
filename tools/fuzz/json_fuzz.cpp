// The JSON read from the data folder and the network: the account settings' override, the configuration record
// of the backend's reply (and of its cached copy) and the ad policy it carries, and JSON records such as the
// preferences and the local services' files.
#include "platform/services/AccountSettings.h"
#include "platform/storage/JsonRecord.h"
#include "services/ads/AdPolicyConfig.h"
#include "services/remote_config/ResponseConfigData.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        platform::AccountSettings settings;
        platform::AccountSettings::apply(settings, text, "account.json");
    } catch (const platform::SettingsError&) {}
    ResponseConfigData record;
    (void)ResponseConfigData::fromJsonText(text, record);
    (void)record.toJsonText();
    (void)AdPolicyConfig::fromJson(text);
    const platform::Json json = platform::parseJsonText(text);
    if (!json.is_discarded()) (void)json.dump();
    return 0;
}
