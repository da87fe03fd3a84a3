// A tiny HTTP server on 127.0.0.1 (ephemeral port) that tests start, script and stop.
#pragma once
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

class LoopbackServer {
public:
    struct Response {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        bool contentLength = true;  // false: the body ends when the connection closes
        bool hold = false;          // wait for release() before answering
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port><path>"
    std::string url(const std::string& path) const;

    // Answers requests for `path` (the part before "?"); other paths get 404.
    void route(const std::string& path, Response response);
    void route(const std::string& path, int status, std::string body, bool contentLength = true);
    void redirect(const std::string& path, const std::string& location, int status = 302);

    // Request targets seen so far ("/path?query"), in arrival order.
    std::vector<std::string> requests() const;
    int connections() const;
    // Blocks until `count` requests have arrived (or the server stops).
    void waitForRequests(std::size_t count);
    // Lets held responses go.
    void release();
    // Closes the port; later connections are refused.
    void stop();

private:
    void acceptLoop();
    void serve(int fd);

    int listenFd_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Response> routes_;
    std::vector<std::string> requests_;
    int connections_ = 0;
    bool released_ = false;
    bool stopping_ = false;
    std::thread acceptor_;
    std::vector<std::thread> workers_;
};

}  // namespace testsupport
