/*
 * Keeps a list of scheduled notifications in memory and mirrors it to a JSON file after each
 * change. The constructor loads what an earlier run left, so new entries are added behind the old
 * ones. Nothing here fires or expires an entry: it stays, even past its fire time, until
 * cancelAll.
 */
#include "platform/services/LocalNotificationService.h"

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/JsonRecord.h"

namespace platform {

LocalNotificationService::LocalNotificationService(FileSystem& files, std::string path)
    : files_(files), path_(std::move(path)) {
    load();
}

void LocalNotificationService::send(const NotificationRecord& notification, const std::string& channelId) {
    // Entries are not compared, so sending the same notification twice schedules it twice.
    scheduled_.push_back({channelId, notification});
    store();
}

void LocalNotificationService::cancelAll() {
    // With nothing scheduled and no file there is nothing to undo, so no file is created. A file
    // that exists is rewritten as an empty array, even when loading took no entries from it.
    if (scheduled_.empty() && !files_.exists(path_)) return;
    scheduled_.clear();
    store();
}

void LocalNotificationService::load() {
    if (!files_.exists(path_)) return;
    auto text = files_.readText(path_);
    const Json json = text.ok() ? parseJsonText(text.value()) : Json();
    // The file itself stays as it is until the next store replaces it.
    if (!json.is_array()) {
        logWarning("The stored notification schedule is unreadable; it is dropped");
        return;
    }
    for (const Json& entry : json) {
        if (!entry.is_object()) continue;
        Scheduled s;
        s.channelId = entry.value("channel", "");
        s.notification.title = entry.value("title", "");
        s.notification.text = entry.value("text", "");
        s.notification.smallIcon = entry.value("smallIcon", "");
        s.notification.largeIcon = entry.value("largeIcon", "");
        s.notification.fireTimeMs = entry.value("fireTimeMs", std::int64_t(0));
        // The two optional fields are set only when present with the right type; otherwise they
        // stay empty, which means no repeat and no data rather than 0 or an empty text.
        if (entry.contains("repeatSeconds") && entry["repeatSeconds"].is_number_integer())
            s.notification.repeatIntervalSeconds = entry["repeatSeconds"].get<std::int64_t>();
        if (entry.contains("customData") && entry["customData"].is_string())
            s.notification.customData = entry["customData"].get<std::string>();
        scheduled_.push_back(std::move(s));
    }
}

void LocalNotificationService::store() {
    Json json = Json::array();
    for (const Scheduled& s : scheduled_) {
        Json entry = {{"channel", s.channelId},
                      {"title", s.notification.title},
                      {"text", s.notification.text},
                      {"smallIcon", s.notification.smallIcon},
                      {"largeIcon", s.notification.largeIcon},
                      {"fireTimeMs", s.notification.fireTimeMs}};
        // Tests whether a value is present, not whether it is zero, so an interval of 0 is written
        // and read back as 0.
        if (s.notification.repeatIntervalSeconds) entry["repeatSeconds"] = *s.notification.repeatIntervalSeconds;
        if (s.notification.customData) entry["customData"] = *s.notification.customData;
        json.push_back(std::move(entry));
    }
    // Titles and texts may hold invalid UTF-8; it is replaced so that the dump does not throw.
    const std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (FileError error =
            AtomicFile::write(files_, path_, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        error != FileError::None)
        logWarning("The notification schedule was not written: " + std::string(toString(error)));
}

} // namespace platform
