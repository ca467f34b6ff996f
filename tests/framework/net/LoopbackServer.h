/*
 * Gives network tests a real local endpoint that counts requests and replies with 204, 500 or
 * nothing. The constructor opens a listening socket and then starts one thread, which accepts and
 * serves connections one at a time. The test's thread shares only the atomic stop flag and request
 * counter with it while it runs.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

/// A tiny HTTP server on 127.0.0.1 for one test: it answers every request the same way, or never.
/// It stops by itself when destroyed, and after 30 seconds at the latest.
class LoopbackServer {
public:
    // Silent reads the request but keeps the connection open without a reply, which leaves the
    // client waiting until its own timeout.
    enum class Reply { NoContent, ServerError, Silent };

    explicit LoopbackServer(Reply reply) : reply_(reply) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0) throw std::runtime_error("socket failed");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so several servers can run at once; getsockname
        // then tells which one it was.
        address.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0)
            throw std::runtime_error("bind failed");
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, because run() uses the listening socket at once.
        thread_ = std::thread([this] { run(); });
    }
    ~LoopbackServer() {
        // The thread polls the listener until it sees the flag, so the socket may be closed only
        // after the join.
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string url(const std::string& path = "/generate_204") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_; }

    /// An address where nothing listens: connections are refused at once.
    static std::string refusedUrl() {
        int port = 0;
        {
            // Used only to obtain a port number. The end of the inner block destroys the server,
            // which closes the port before the URL is returned.
            LoopbackServer closed(Reply::Silent);
            port = closed.port_;
        }
        return "http://127.0.0.1:" + std::to_string(port) + "/";
    }

private:
    void run() {
        std::vector<int> held;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!stop_ && std::chrono::steady_clock::now() < giveUp) {
            pollfd waiting{listener_, POLLIN, 0};
            // The 20 ms limit brings the loop back to check the stop flag; a blocking accept would
            // keep the destructor's join waiting.
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            readRequest(connection);
            // Counted before the reply goes out, so a client that has its response also finds its
            // request in the count.
            ++requests_;
            if (reply_ == Reply::Silent) {
                held.push_back(connection);
                continue;
            }
            const std::string response =
                reply_ == Reply::NoContent
                    ? "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"
                    : "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            // MSG_NOSIGNAL keeps a client that has already hung up from ending the test process
            // with SIGPIPE.
            [[maybe_unused]] auto sent = ::send(connection, response.data(), response.size(), MSG_NOSIGNAL);
            ::close(connection);
        }
        for (int connection : held) ::close(connection);
    }

    // Reads up to the blank line that ends the headers, and gives up after 16384 bytes, a closed
    // connection or one second without data. The input is drained before the reply because closing
    // a socket with unread data can reset the connection and lose the response.
    void readRequest(int connection) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
            pollfd readable{connection, POLLIN, 0};
            if (::poll(&readable, 1, 1000) <= 0) return;
            const auto got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            request.append(buffer, std::size_t(got));
        }
    }

    Reply reply_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::atomic<int> requests_ = 0;
    std::thread thread_;
};
