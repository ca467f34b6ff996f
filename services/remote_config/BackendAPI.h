#pragma once

#include "framework/logging/KVOLogController.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Aes128.h"
#include "platform/storage/JsonRecord.h"
#include "services/remote_config/ResponseBase.h"

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

/// Fetches the info record from the maker's backend at most once per UTC day after a success: a form POST, a
/// JSON envelope with an enciphered payload, the raw reply cached in the data folder, and exactly one callback on
/// the main thread whatever happens. With no base address set, a local reply in the same envelope answers.
class BackendAPI {
public:
    using Block = platform::Aes128::Block;

    /// The backend's base address; from the account settings.
    std::string api;
    std::string info = "/info.php";
    std::string download = "/download.php";
    /// Both the cache file's name in the data folder and the preference key of its day marker.
    std::string cacheApiFileName = "cacheApi";
    std::chrono::milliseconds requestTimeout{5000};

    BackendAPI();

    /// The payload cipher's vector, from the account settings.
    static Block mainDataByte();

    /// Main thread. From the cache or without connectivity the callback runs before this returns; from the
    /// network later, in the frame loop.
    template <class T>
    void requestInfo(const std::string& gameName, std::function<void(ResponseBase<T>)> callback);

    /// The cache's day marker is the UTC day of the year alone: a reply cached on the same day of an earlier
    /// year counts as today's.
    static bool wasRequestedToday(const std::string& name);
    static void updateWasRequestedToday(const std::string& name);
    static void clearWasRequestedToday(const std::string& name);

    /// The plain text of a Base64 ciphertext; "" for "". Throws for text that is not Base64 or does not decipher.
    static std::string decrypt(std::string_view base64);
    static std::string encrypt(std::string_view text);

    /// A development tool: writes the enciphered text as fileName in the folder above the data folder.
    void prepareJSON(const std::string& jsonData, const std::string& fileName);

    /// Where the web clients come from; by default libcurl's, or the local backend when `api` is empty.
    using ClientFactory = std::function<std::unique_ptr<platform::HttpClient>(const std::string& api)>;
    static void setClientFactory(ClientFactory factory);
    /// The payload the local backend answers with; the remote configuration installs its own.
    static void setLocalPayload(std::function<std::string()> payload);

    template <class T>
    static ResponseBase<T> _decodeRequestInfo(const std::string& text);
    template <class T>
    static void _parseRequestInfo(const std::string& cacheName, const std::string& text, bool saveCache,
                                  const std::function<void(ResponseBase<T>)>& callback);

private:
    using Reply = std::function<void(const std::string& text, bool saveCache)>;

    void fetch(const std::string& gameName, Reply reply) const;
    /// Step 2 of parsing: the cache and its marker follow the outcome.
    static void keepOutcome(const std::string& cacheName, bool isError, const std::string& text, bool saveCache);
    static std::size_t characterCount(std::string_view text);
    static void trace(std::string_view label, std::string_view text);
};

template <class T>
void BackendAPI::requestInfo(const std::string& gameName, std::function<void(ResponseBase<T>)> callback) {
    fetch(gameName,
          [cacheName = cacheApiFileName, callback = std::move(callback)](const std::string& text, bool saveCache) {
              _parseRequestInfo<T>(cacheName, text, saveCache, callback);
          });
}

template <class T>
void BackendAPI::_parseRequestInfo(const std::string& cacheName, const std::string& text, bool saveCache,
                                   const std::function<void(ResponseBase<T>)>& callback) {
    ResponseBase<T> envelope = _decodeRequestInfo<T>(text);
    keepOutcome(cacheName, envelope.isError(), text, saveCache);
    try {
        if (callback) callback(std::move(envelope));
    } catch (...) { KVOLogController::logexc(std::current_exception(), "error in info response callback..."); }
}

template <class T>
ResponseBase<T> BackendAPI::_decodeRequestInfo(const std::string& text) {
    try {
        trace("!@# Response: ", text);
        if (characterCount(text) < 10) return ResponseBase<T>::asError("Empty message - skip");
        const platform::Json json = platform::parseJsonText(text);
        if (json.is_discarded()) throw std::invalid_argument("the reply is not readable JSON");
        if (!json.is_object()) throw std::invalid_argument("the reply is not a JSON object");
        const auto member = [&](const char* key) -> std::optional<std::string> {
            const auto found = json.find(key);
            if (found == json.end() || !found->is_string()) return std::nullopt;
            return found->get<std::string>();
        };
        ResponseBase<T> envelope;
        envelope.status = member("status");
        envelope.message = member("message");
        envelope.response = member("response");
        if (envelope.isError()) {
            KVOLogController::loge("Error in parse response...");
            return ResponseBase<T>::asError("Error in response");
        }
        const std::string plain = decrypt(envelope.response.value_or(""));
        if (characterCount(plain) < 10) {
            KVOLogController::loge("Error in decrypting...");
            return ResponseBase<T>::asError("Cant decript...");
        }
        trace("Decrypted: ", plain);
        T record;
        if (auto problem = T::fromJsonText(plain, record)) throw std::invalid_argument(*problem);
        envelope.responseObject = std::move(record);
        envelope.response = "";
        return envelope;
    } catch (const std::exception& e) {
        KVOLogController::logexc(e, "error while parse response...");
        return ResponseBase<T>::asError(e.what());
    }
}
