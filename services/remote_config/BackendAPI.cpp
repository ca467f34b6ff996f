/*
 * Gets the info reply from the day's cache or over HTTP and hands its raw text to the templates in
 * the header, which decode it. fetch() picks the source; a network request is posted to the main
 * thread and driven there by sendRoutine() until the client has a response. The saveCache flag
 * travels with the text, and keepOutcome() uses it after decoding to update the cache file and its
 * day marker. The cipher settings and the replaceable client factory and local payload are shared
 * by all instances.
 */
#include "services/remote_config/BackendAPI.h"

#include "framework/facade/KVO.h"
#include "framework/files/KVOFilesUtils.h"
#include "framework/logging/KVOConst.h"
#include "framework/utils/KVOUtils.h"
#include "platform/core/Log.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/scene/Routine.h"
#include "platform/services/AccountSettings.h"
#include "platform/services/LocalBackendClient.h"
#include "platform/services/ServicePreferences.h"
#include "platform/storage/Base64.h"
#include "services/remote_config/ResponseConfigData.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace {

// Built from the current settings on each call. The local backend gets the same cipher that
// decrypt() uses, so its replies go through the normal decoding path.
platform::Aes128 payloadCipher() {
    const auto& settings = platform::AccountSettings::current();
    return platform::Aes128(settings.backendCipherKey, settings.backendCipherVector);
}

std::function<std::string()>& localPayload() {
    static std::function<std::string()> payload = [] {
        return ResponseConfigData::localRecord(MULVER_VERSION).toJsonText();
    };
    return payload;
}

// A function-local static is constructed on first use, so a factory can be installed even during
// static initialisation.
BackendAPI::ClientFactory& clientFactory() {
    static BackendAPI::ClientFactory factory;
    return factory;
}

std::unique_ptr<platform::HttpClient> makeClient(const std::string& api) {
    // An installed factory takes precedence over both built-in clients, also when the address is
    // empty.
    if (clientFactory()) return clientFactory()(api);
    if (api.empty())
        return std::make_unique<platform::LocalBackendClient>(payloadCipher(), localPayload() ? localPayload()() : "");
    return std::make_unique<platform::CurlHttpClient>();
}

/// One request of the send routine: the client lives here, so that dropping the routine drops the request.
struct SendState {
    std::unique_ptr<platform::HttpClient> client;
    std::optional<platform::HttpResponse> response;
};

// The parameters are taken by value because a coroutine frame keeps copies of them; references
// could dangle once the routine is suspended.
platform::Routine sendRoutine(std::string url, std::string name, std::chrono::milliseconds timeout,
                              std::unique_ptr<platform::HttpClient> client,
                              std::function<void(const std::string&, bool)> reply) {
    auto state = std::make_shared<SendState>();
    state->client = std::move(client);
    // The callback holds the state weakly because the state owns the client: a shared pointer kept
    // by the client would form a cycle, and dropping the routine would no longer free the request.
    state->client->send(platform::HttpRequest::postForm(url, {{"game", name}}, timeout),
                        [weak = std::weak_ptr<SendState>(state)](platform::HttpResponse response) {
                            if (auto live = weak.lock()) live->response = std::move(response);
                        });
    // The state outlives the wait inside this frame; a raw pointer keeps the condition free of ownership.
    SendState* live = state.get();
    // Each check polls the client and then looks for the response, so one that arrives during
    // poll() ends the wait at once. The wait has no limit of its own: the client must deliver
    // failures and timeouts as responses too.
    co_await platform::waitUntil([live] {
        if (!live->response) live->client->poll();
        return live->response.has_value();
    });
    platform::HttpResponse response = std::move(*state->response);
    // The response has already been moved out, so the client can be released before the reply runs
    // whatever follows.
    state->client.reset();
    if (response.ok()) {
        reply(response.body, true);
    } else {
        KVOLogController::loge("Info request failed: " + response.failure());
        reply("", false);
    }
}

std::string lowerCase(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

BackendAPI::BackendAPI() : api(platform::AccountSettings::current().backendBaseAddress) {}

BackendAPI::Block BackendAPI::mainDataByte() { return platform::AccountSettings::current().backendCipherVector; }

void BackendAPI::setClientFactory(ClientFactory factory) { clientFactory() = std::move(factory); }

// With an empty function installed, the local backend is given an empty payload.
void BackendAPI::setLocalPayload(std::function<std::string()> payload) { localPayload() = std::move(payload); }

void BackendAPI::fetch(const std::string& gameName, Reply reply) const {
    // Both the file and today's marker are needed. An unreadable or empty cache file falls through
    // to the network instead of failing.
    if (KVOFilesUtils::ExistFile(cacheApiFileName) && wasRequestedToday(cacheApiFileName)) {
        KVOLogController::logi("Loading info from cache...");
        if (auto cached = KVOFilesUtils::readSaveStringFromFile(cacheApiFileName); cached && !cached->empty()) {
            // False keeps a cached text from being written again and its marker from being
            // renewed.
            reply(*cached, false);
            return;
        }
    }
    if (!KVOConst::isInternetConnection) {
        KVOLogController::logi("No internet - skipping info request");
        reply("", false);
        return;
    }
    KVOLogController::logi("Requesting for info...");
    const std::string name = lowerCase(gameName);
    std::string url = api + info + "?game=" + platform::escapeUrl(name);
    KVOLogController::logd("Request: " + url);
    // The task may run after this object is gone, so it captures copies of the address, name and
    // timeout and not the object itself.
    KVO::runOnMain([url = std::move(url), name, timeout = requestTimeout, api = api, reply = std::move(reply)] {
        KVO* host = KVO::instance();
        if (!host) {
            // Without the facade nothing would drive the request; the start must still go on.
            KVOLogController::logw("Info request skipped: no facade to run it");
            reply("", false);
            return;
        }
        host->startRoutine(sendRoutine(url, name, timeout, makeClient(api), reply));
    });
}

// Runs after decoding, so only a text that decoded into a record is cached. Exceptions are logged
// here, which lets the caller's callback still run.
void BackendAPI::keepOutcome(const std::string& cacheName, bool isError, const std::string& text, bool saveCache) {
    try {
        if (isError) {
            // This covers offline and failed requests, whose empty text decodes to an error, and a
            // damaged cache: the file stays, but the next fetch ignores it and tries the network.
            clearWasRequestedToday(cacheName);
        } else if (saveCache) {
            // The file is written before the marker, so an exception while writing does not mark
            // the day as done.
            KVOFilesUtils::writeSaveStringToFile(text, cacheName);
            updateWasRequestedToday(cacheName);
        }
    } catch (...) { KVOLogController::logexc(std::current_exception(), "error while updating info cache..."); }
}

bool BackendAPI::wasRequestedToday(const std::string& name) {
    if (name.empty()) return false;
    // The default of -1 stands for no request, the same value clearWasRequestedToday() stores.
    return platform::ServicePreferences::store().getInt(name, -1) == KVOUtils::getTodaysDay();
}

void BackendAPI::updateWasRequestedToday(const std::string& name) {
    if (!name.empty()) platform::ServicePreferences::setInt(name, KVOUtils::getTodaysDay());
}

void BackendAPI::clearWasRequestedToday(const std::string& name) {
    if (!name.empty()) platform::ServicePreferences::setInt(name, -1);
}

// Exceptions thrown here are caught in _decodeRequestInfo() and become an error envelope. An empty
// input gives "", which fails the ten-character minimum there.
std::string BackendAPI::decrypt(std::string_view base64) {
    if (base64.empty()) return "";
    const auto cipherText = platform::base64Decode(base64);
    if (!cipherText) throw std::invalid_argument("the payload is not Base64 text");
    const auto plain = payloadCipher().decrypt(*cipherText);
    if (!plain) throw std::invalid_argument("the payload does not decipher: wrong key, vector or padding");
    return std::string(plain->begin(), plain->end());
}

std::string BackendAPI::encrypt(std::string_view text) { return payloadCipher().encryptToBase64(text); }

// Failures are only logged; the caller gets no result.
void BackendAPI::prepareJSON(const std::string& jsonData, const std::string& fileName) {
    try {
        if (fileName.empty() || fileName.find('/') != std::string::npos || fileName == "..")
            throw std::invalid_argument("a plain file name is needed");
        // Trailing slashes are removed before taking the parent: "/a/b/" becomes "/a/b", so the
        // file lands in "/a".
        std::string folder = KVOConst::gameSavePath;
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        const std::string path = platform::parentPath(folder) + "/" + fileName;
        auto& files = KVOFilesUtils::fileSystem();
        (void)files.remove(path);
        if (platform::FileError error = files.writeText(path, encrypt(jsonData)); error != platform::FileError::None)
            throw std::runtime_error(std::string(platform::toString(error)));
        platform::logInfo("Success prepareJSON: " + fileName + " at " + path);
    } catch (const std::exception& e) { KVOLogController::logexc(e, "prepareJSON: " + fileName); }
}

// Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx: "é" is the
// bytes C3 A9 and counts as 1.
std::size_t BackendAPI::characterCount(std::string_view text) {
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void BackendAPI::trace(std::string_view label, std::string_view text) {
    KVOLogController::logd(std::string(label) + std::string(text));
}
