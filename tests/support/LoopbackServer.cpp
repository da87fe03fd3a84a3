/*
 * Serves scripted answers over real sockets on the loopback address. The constructor opens the
 * listening socket and starts acceptLoop on its own thread, which gives each connection a worker
 * running serve. A worker reads one request, logs its target, looks up the route, may wait for
 * release, then answers and closes. The routes, request log, counters and flags are shared under
 * one mutex, and one condition variable announces new requests, release and stop.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace testsupport {

namespace {

const char* reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

void sendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE could
        // end the test process. A send may take only part of the bytes, hence the loop.
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the client went away
        sent += static_cast<std::size_t>(n);
    }
}

// The request target of a request head "GET /x?y HTTP/1.1\r\n...", or "" when not readable.
std::string readTarget(int fd) {
    std::string head;
    char buffer[4096];
    // The head may arrive in pieces, so reading goes on until the blank line, or until 65536 bytes
    // bound it.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return "";
        head.append(buffer, static_cast<std::size_t>(n));
    }
    const auto first = head.find(' ');
    const auto second = head.find(' ', first + 1);
    if (first == std::string::npos || second == std::string::npos) return "";
    return head.substr(first + 1, second - first - 1);
}

}  // namespace

LoopbackServer::LoopbackServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below for url.
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 64) != 0)
        throw std::runtime_error(std::string("loopback server: cannot listen on 127.0.0.1: ") + std::strerror(errno));
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, once the socket listens and the port is known.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() { stop(); }

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::route(const std::string& path, Response response) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = std::move(response);
}

void LoopbackServer::route(const std::string& path, int status, std::string body, bool contentLength) {
    Response r;
    r.status = status;
    r.body = std::move(body);
    r.contentLength = contentLength;
    route(path, std::move(r));
}

void LoopbackServer::redirect(const std::string& path, const std::string& location, int status) {
    Response r;
    r.status = status;
    r.headers.push_back({"Location", location});
    route(path, std::move(r));
}

std::vector<std::string> LoopbackServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

int LoopbackServer::connections() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return connections_;
}

void LoopbackServer::waitForRequests(std::size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Also returns when the server stops, so fewer requests than asked may have come. A request
    // counts once it is logged, perhaps before its answer is sent.
    changed_.wait(lock, [&] { return stopping_ || requests_.size() >= count; });
}

void LoopbackServer::release() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Stays set, so held routes requested later are answered without waiting.
    released_ = true;
    changed_.notify_all();
}

void LoopbackServer::stop() {
    {
        // The lock ends with this block: workers need the mutex to finish, so joining them while
        // holding it would deadlock.
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
        changed_.notify_all();
    }
    ::shutdown(listenFd_, SHUT_RDWR);
    ::close(listenFd_);
    // The acceptor goes first because only it adds workers; after that the list can be walked
    // without the lock.
    if (acceptor_.joinable()) acceptor_.join();
    for (auto& w : workers_) w.join();
    workers_.clear();
}

void LoopbackServer::acceptLoop() {
    for (;;) {
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR) continue;
            return;  // closed by stop()
        }
        // Checking the flag and adding the worker under one lock means no worker starts after stop
        // has set the flag.
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) {
            ::close(fd);
            return;
        }
        ++connections_;
        workers_.emplace_back([this, fd] { serve(fd); });
    }
}

void LoopbackServer::serve(int fd) {
    const std::string target = readTarget(fd);
    Response response;
    response.status = 404;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!target.empty()) {
            requests_.push_back(target);
            changed_.notify_all();
        }
        // The log keeps the query but the lookup drops it: "/a?x=1" is logged whole and matched to
        // the route "/a". Unrouted paths keep the 404 set above.
        auto it = routes_.find(target.substr(0, target.find('?')));
        if (it != routes_.end()) response = it->second;
        // Waiting gives up the mutex, so other requests are served meanwhile. The response is a
        // copy, so changing the route now does not alter it.
        if (response.hold) changed_.wait(lock, [&] { return released_ || stopping_; });
    }
    std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " + reason(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers) out += name + ": " + value + "\r\n";
    // Without this header the client finds the end of the body by the connection closing.
    if (response.contentLength) out += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    sendAll(fd, out + response.body);
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

}  // namespace testsupport
