// A one-shot reachability check of a web address, reported once on the main thread.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/net/Http.h"

namespace plat {

// Reachable means an HTTP reply with a 2xx status came back. An empty or refused address
// is unreachable at once, with no traffic (the report still comes on a later loop turn).
// Destroying the probe, or stop(), drops a report that has not come yet.
class Probe {
public:
    using Report = std::function<void(bool reachable)>;

    Probe(const std::string& address, Report report, const std::shared_ptr<Http>& http = Http::shared());
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    void stop();
    bool pending() const { return request_.pending(); }
    bool reported() const { return reported_; }
    bool reachable() const { return reachable_; }

private:
    Report report_;
    bool reported_ = false;
    bool reachable_ = false;
    HttpRequest request_;  // last member: it goes first, so no report reaches a half-gone probe
};

}  // namespace plat
