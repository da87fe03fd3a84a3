/*
 * Answers HTTP requests on the local machine from one background thread, one connection at a time.
 * The constructor opens the socket and starts the thread, which loops between accepting, reading
 * the request head, counting it and sending a fixed reply. The port is settled before the thread
 * starts, and the request counter and stop flag are atomic because both threads use them. The
 * destructor wakes the blocked thread and waits for it.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace {
// Returns the listening socket, or -1 with nothing left open. The port is written only on success.
int listenOnLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname below finds out which.
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return -1;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}
} // namespace

LoopbackServer::LoopbackServer() {
    fd_ = listenOnLoopback(port_);
    if (fd_ >= 0) thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    // The order matters. The flag is set before shutdown wakes the blocked accept, so the loop
    // sees it and leaves; the socket is closed only after the join, so the thread never uses a
    // closed descriptor.
    stopping_ = true;
    if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
}

void LoopbackServer::serve() {
    while (!stopping_) {
        const int client = ::accept(fd_, nullptr, nullptr);
        if (client < 0) {
            if (stopping_) return;
            // A failed accept while still running, for example one interrupted by a signal, is
            // simply tried again.
            continue;
        }
        char buf[4096];
        std::string request;
        // A request may arrive in pieces, so reading goes on until the blank line that ends the
        // head. A body is not waited for.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(client, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        // Counted before the reply goes out, so a client that has its answer also finds itself in
        // the count.
        ++requests_;
        const char reply[] = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        ::send(client, reply, sizeof reply - 1, MSG_NOSIGNAL);
        ::close(client);
    }
}

std::string LoopbackServer::refusedUrl() {
    // The port is taken for a moment and given back, which yields a number that was free just now.
    int port = 0;
    const int fd = listenOnLoopback(port);
    if (fd >= 0) ::close(fd);
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}
