/*
 * Converts the configuration record to and from JSON. One binding table serves both directions, so
 * a plain field added there is both read and written, while adPolicy is handled separately as raw
 * JSON of any shape.
 */
#include "services/remote_config/ResponseConfigData.h"

namespace {

const platform::JsonRecord<ResponseConfigData>& binding() {
    // The table is built once, on first use, and then shared.
    static const auto record = platform::JsonRecord<ResponseConfigData>()
                                   .field("versionApp_Android", &ResponseConfigData::versionApp_Android)
                                   .field("versionUrlAndroid", &ResponseConfigData::versionUrlAndroid)
                                   .field("versionApp_iOS", &ResponseConfigData::versionApp_iOS)
                                   .field("versionUrlIOS", &ResponseConfigData::versionUrlIOS)
                                   .field("versionForceUpdate", &ResponseConfigData::versionForceUpdate)
                                   .field("versionForceList_Android", &ResponseConfigData::versionForceList_Android)
                                   .field("versionForceList_iOS", &ResponseConfigData::versionForceList_iOS);
    return record;
}

} // namespace

std::optional<std::string> ResponseConfigData::fromJsonText(std::string_view text, ResponseConfigData& record) {
    const platform::Json json = platform::parseJsonText(text);
    if (json.is_discarded()) return "the configuration record is not JSON";
    // Parsing works on a copy, so a failure leaves the caller's record unchanged.
    ResponseConfigData parsed = record;
    if (auto problem = binding().fromJson(json, parsed)) return "configuration record: " + *problem;
    // Without this member the record keeps the policy it came in with.
    if (const auto policy = json.find("adPolicy"); policy != json.end()) parsed.adPolicy = *policy;
    record = std::move(parsed);
    return std::nullopt;
}

std::string ResponseConfigData::toJsonText() const {
    platform::Json json = binding().toJson(*this);
    json["adPolicy"] = adPolicy;
    return json.dump();
}

// Names the installed version as the newest on both platforms, so the update rule finds nothing
// newer and the start goes on.
ResponseConfigData ResponseConfigData::localRecord(const std::string& installedVersion) {
    ResponseConfigData record;
    record.versionApp_Android = installedVersion;
    record.versionApp_iOS = installedVersion;
    return record;
}
