// A tiny HTTP server on 127.0.0.1 (ephemeral port) answering every request with a short 200 reply.
#pragma once
#include <atomic>
#include <string>
#include <thread>

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int requests() const { return requests_.load(); }
    // An address on 127.0.0.1 where nothing listens (connections are refused).
    static std::string refusedUrl();

private:
    void serve();
    int fd_ = -1;
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};
