#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform::test {

/// A tiny HTTP/1.1 server on 127.0.0.1 for tests: one connection at a time, each answered by the handler and closed.
/// A handler that answers nothing holds the connection open, unanswered, until the server stops. It stops by itself
/// when destroyed; every wait inside it is bounded.
class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;
        std::map<std::string, std::string> headers; // names in lower case
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
    };
    using Handler = std::function<std::optional<Reply>(const Request&)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();

    int port() const { return port_; }
    std::string url(const std::string& target) const { return "http://127.0.0.1:" + std::to_string(port_) + target; }
    std::vector<Request> requests() const;

private:
    void serve();
    void answer(int connection);

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::vector<int> held_;
    std::thread thread_;
};

} // namespace platform::test
