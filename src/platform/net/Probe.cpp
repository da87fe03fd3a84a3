/*
 * Turns the reply to one GET into a yes or no, sets the flags, then reports.
 */
#include "platform/net/Probe.h"

namespace plat {

Probe::Probe(const std::string& address, Report report, const std::shared_ptr<Http>& http)
    : report_(std::move(report)) {
    request_ = http->getText(address, [this](const HttpReply& reply) {
        reported_ = true;
        reachable_ = reply.status >= 200 && reply.status < 300;
        // Moved into a local so the callable outlives a probe destroyed by its own report.
        Report report = std::move(report_);
        report_ = nullptr;
        if (report) report(reachable_);  // may destroy this probe: nothing touches it after
    });
}

void Probe::stop() {
    request_.cancel();
    report_ = nullptr;
}

}  // namespace plat
