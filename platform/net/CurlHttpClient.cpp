/*
 * Runs HTTP requests on one worker thread with curl's multi interface and hands the results back
 * on the caller's thread. send() and cancel() leave notes in the shared lists and wake the worker,
 * which starts, drops and drives the transfers and puts responses in the finished list. poll()
 * takes that list and runs the callbacks. The callbacks stay on the caller's side, so the worker
 * never touches them and they need no lock.
 */
#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>
#include <deque>
#include <list>
#include <mutex>
#include <vector>

namespace platform {
namespace {

// One running request, used by the worker alone. curl keeps pointers to this object, its post body
// and its error buffer, so it must not move or die before its easy handle is cleaned up.
struct Transfer {
    HttpRequestId id = 0;
    CURL* easy = nullptr;
    std::string postBody;
    std::string body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // The check comes before the append, so the body never exceeds the limit; a reply of exactly
    // maxBodyBytes is still accepted. The flag lets run() tell this abort from other write errors.
    if (transfer.body.size() + bytes > CurlHttpClient::maxBodyBytes) {
        transfer.tooLarge = true;
        return 0; // aborts the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

void initialiseCurlOnce() {
    // curl's global setup should happen once, before other curl calls, however many clients are
    // made.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

/// State shared between the caller's thread and the worker, guarded by `mutex` but for the multi handle,
/// which only the worker touches (curl_multi_wakeup is safe from any thread).
struct CurlHttpClient::Shared {
    std::mutex mutex;
    std::vector<std::pair<HttpRequestId, HttpRequest>> incoming;
    std::vector<HttpRequestId> cancelled;
    std::deque<std::pair<HttpRequestId, HttpResponse>> finished;
    bool stopping = false;
    // Created before the worker starts and cleaned up after it is joined.
    CURLM* multi = nullptr;

    void run();
};

void CurlHttpClient::Shared::run() {
    // A list, because its elements keep their addresses while others come and go, which the
    // pointers given to curl rely on.
    std::list<Transfer> transfers;
    // The handle must leave the multi handle before it is cleaned up, and the Transfer may go only
    // after both.
    auto finish = [&](std::list<Transfer>::iterator transfer) {
        curl_multi_remove_handle(multi, transfer->easy);
        curl_easy_cleanup(transfer->easy);
        transfers.erase(transfer);
    };
    for (;;) {
        std::vector<std::pair<HttpRequestId, HttpRequest>> started;
        std::vector<HttpRequestId> dropped;
        {
            // The lists are swapped out so that the lock is held only briefly and never during
            // network work.
            std::lock_guard lock(mutex);
            if (stopping) break;
            started.swap(incoming);
            dropped.swap(cancelled);
        }
        for (auto& [id, request] : started) {
            CURL* easy = curl_easy_init();
            if (!easy) {
                std::lock_guard lock(mutex);
                // Reported through the finished list like any other result, so the callback still
                // runs from poll().
                finished.emplace_back(id, HttpResponse{0, {}, "the request could not be started"});
                continue;
            }
            Transfer& transfer = transfers.emplace_back();
            transfer.id = id;
            transfer.easy = easy;
            curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
            // Keeps curl from using signals for timeouts, which do not mix with threads.
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(request.timeout.count()));
            // The connection may use up the whole time allowed, but TIMEOUT_MS still bounds the
            // request in total.
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(request.timeout.count()));
            curl_easy_setopt(easy, CURLOPT_USERAGENT, "mulver/" MULVER_VERSION);
            curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
            if (request.method == HttpRequest::Method::Post) {
                transfer.postBody = encodeForm(request.form);
                // curl does not copy these bytes, hence the copy kept in the Transfer. The size is
                // set explicitly so that curl need not measure the string.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.postBody.c_str());
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(transfer.postBody.size()));
            }
            curl_multi_add_handle(multi, easy);
        }
        // Runs after the starts, so a request sent and cancelled before the worker woke is found
        // here. An id that has already finished matches nothing; poll() discards its response.
        for (HttpRequestId id : dropped) {
            for (auto transfer = transfers.begin(); transfer != transfers.end(); ++transfer) {
                if (transfer->id != id) continue;
                finish(transfer);
                break;
            }
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto transfer = transfers.begin();
            while (transfer != transfers.end() && transfer->easy != message->easy_handle) ++transfer;
            if (transfer == transfers.end()) continue;
            HttpResponse response;
            // Read before finish(), since removing the handle invalidates the message.
            const CURLcode result = message->data.result;
            // An error status is still a completed transfer: a 404 arrives with status 404, its
            // body and an empty error.
            if (result == CURLE_OK) {
                long status = 0;
                curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
                response.status = int(status);
                response.body = std::move(transfer->body);
            } else if (transfer->tooLarge) {
                response.error = "the reply is larger than allowed";
            } else {
                // curl does not fill the buffer for every failure, so the generic text for the
                // code stands in when it is empty.
                response.error = transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(result);
            }
            {
                std::lock_guard lock(mutex);
                finished.emplace_back(transfer->id, std::move(response));
            }
            finish(transfer);
        }
        // Sleeps until there is network activity, a wakeup or a second has passed. A wakeup sent
        // before this call makes it return at once, so work queued since the swap above does not
        // wait.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    while (!transfers.empty()) finish(transfers.begin());
}

CurlHttpClient::CurlHttpClient() : shared_(std::make_shared<Shared>()) {
    initialiseCurlOnce();
    shared_->multi = curl_multi_init();
    worker_ = std::thread([shared = shared_] { shared->run(); });
}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
    }
    // Without the wakeup the join could wait until the worker's poll times out. The join must come
    // before the cleanup, because the worker uses the multi handle to the end.
    curl_multi_wakeup(shared_->multi);
    worker_.join();
    curl_multi_cleanup(shared_->multi);
}

HttpRequestId CurlHttpClient::send(HttpRequest request, Callback done) {
    const HttpRequestId id = nextId_++;
    callbacks_.emplace(id, std::move(done));
    {
        std::lock_guard lock(shared_->mutex);
        shared_->incoming.emplace_back(id, std::move(request));
    }
    curl_multi_wakeup(shared_->multi);
    return id;
}

void CurlHttpClient::cancel(HttpRequestId id) {
    // Erasing the callback is what guarantees it never runs; telling the worker only saves the
    // transfer. Unknown or already delivered ids stop here.
    if (callbacks_.erase(id) == 0) return;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->cancelled.push_back(id);
    }
    curl_multi_wakeup(shared_->multi);
}

void CurlHttpClient::poll() {
    std::deque<std::pair<HttpRequestId, HttpResponse>> finished;
    {
        std::lock_guard lock(shared_->mutex);
        // Taken out under the lock and run without it: a callback that calls send() or cancel()
        // locks the same mutex and would otherwise deadlock.
        finished.swap(shared_->finished);
    }
    for (auto& [id, response] : finished) {
        const auto found = callbacks_.find(id);
        // Looked up one at a time, so a callback can also cancel a later response of the same
        // batch.
        if (found == callbacks_.end()) continue; // cancelled
        // The callback may send or cancel requests, so it leaves the map before it runs.
        Callback done = std::move(found->second);
        callbacks_.erase(found);
        done(std::move(response));
    }
}

} // namespace platform
