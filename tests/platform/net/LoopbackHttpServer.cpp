/*
 * Serves HTTP on a loopback port from one background thread, which the constructor starts and the
 * destructor joins. The thread waits for a connection, reads one request, records it and asks the
 * handler, then either replies and closes or parks the connection. Connections are taken in turn,
 * so the handler never runs twice at once. The recorded requests are shared with the test's thread
 * under the mutex, and the stop flag is looked at between short waits.
 */
#include "tests/platform/net/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <cctype>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::test {

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
    // Close-on-exec keeps the socket out of programs that a test starts.
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose; getsockname then writes the chosen port into address.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    port_ = ntohs(address.sin_port);
    // Started last, as the thread uses the listener at once.
    thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stopping_ = true;
    // After the join no other thread touches held_ or the listener, so both can be closed without
    // a lock.
    thread_.join();
    for (int connection : held_) ::close(connection);
    ::close(listener_);
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackHttpServer::serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) answer(connection);
    }
}

void LoopbackHttpServer::answer(int connection) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(5);
    std::string received;
    std::size_t headerEnd = std::string::npos;
    std::size_t contentLength = 0;
    while (!stopping_ && steady_clock::now() < deadline) {
        // The 4 is the length of the blank line that ends the header. With headerEnd at 100 and a
        // body of 26 bytes, the request is complete at 130.
        if (headerEnd != std::string::npos && received.size() >= headerEnd + 4 + contentLength) break;
        pollfd waiting{connection, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0) continue;
        char chunk[4096];
        const ssize_t count = ::recv(connection, chunk, sizeof chunk, 0);
        if (count <= 0) break;
        received.append(chunk, std::size_t(count));
        // Searches all that was received, since the blank line may be split between two chunks.
        if (headerEnd == std::string::npos && (headerEnd = received.find("\r\n\r\n")) != std::string::npos) {
            // The name and its ": " take 16 characters. A match beyond the header is body text and
            // is ignored; without the field the length stays 0.
            const auto at = received.find("Content-Length: ");
            if (at != std::string::npos && at < headerEnd) contentLength = std::stoul(received.substr(at + 16));
        }
    }
    if (headerEnd == std::string::npos) {
        ::close(connection);
        return;
    }

    Request request;
    const std::string head = received.substr(0, headerEnd);
    const auto firstLineEnd = head.find("\r\n");
    const std::string firstLine = head.substr(0, firstLineEnd);
    const auto space = firstLine.find(' ');
    request.method = firstLine.substr(0, space);
    // Takes what lies between the first and the last space: in "GET /x HTTP/1.1" these are at 3
    // and 6, which leaves two characters, "/x".
    request.target = firstLine.substr(space + 1, firstLine.rfind(' ') - space - 1);
    // Here at points to the line break before a header line, hence the steps of 2.
    for (std::size_t at = firstLineEnd; at != std::string::npos && at < head.size();) {
        const auto next = head.find("\r\n", at + 2);
        const std::string line = head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
        const auto colon = line.find(':');
        if (colon != std::string::npos) {
            std::string name = line.substr(0, colon);
            for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
            request.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
        }
        at = next;
    }
    request.body = received.substr(headerEnd + 4, contentLength);
    {
        std::lock_guard lock(mutex_);
        // Recorded before the handler is asked, so a test can see a request that is never
        // answered.
        requests_.push_back(request);
    }

    // Called without the lock, so a handler may itself call requests().
    const auto reply = handler_(request);
    if (!reply) {
        held_.push_back(connection);
        return;
    }
    const std::string response = "HTTP/1.1 " + std::to_string(reply->status) +
                                 " Test\r\nContent-Length: " + std::to_string(reply->body.size()) +
                                 "\r\nConnection: close\r\n\r\n" + reply->body;
    ::send(connection, response.data(), response.size(), MSG_NOSIGNAL);
    ::close(connection);
}

} // namespace platform::test
