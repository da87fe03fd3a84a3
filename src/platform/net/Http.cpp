/*
 * Holds the one shared HTTP client and the rules on which addresses a request may reach. refusal
 * judges an address before any traffic, and connectionAllowed is the single test used both there
 * and for the connections the libcurl client opens.
 */
#include "platform/net/Http.h"

#include "platform/app/App.h"
#include "platform/app/Statics.h"
#include "platform/net/CurlHttp.h"
#include "platform/net/LinkValidator.h"
#include "platform/net/PublicAddress.h"

namespace plat {

namespace {
std::shared_ptr<Http>& installed() {
    static std::shared_ptr<Http> http;
    return http;
}
[[maybe_unused]] const bool kEnrolled = Statics::enrolValue(installed());
}  // namespace

std::shared_ptr<Http> Http::shared() {
    auto& http = installed();
    // Built on first use and kept; after install(nullptr) the next call builds another. The App is
    // looked up per request, not when the client is made.
    if (!http)
        http = std::make_shared<CurlHttp>(CurlHttp::QueueSource([]() -> std::shared_ptr<CompletionQueue> {
            App* app = App::current();
            return app ? app->completions() : nullptr;
        }));
    return http;
}

std::string Http::refusal(const std::string& url, const HttpReach& reach, std::string* checked) {
    std::string why;
    const auto valid = LinkValidator::check(url, &why);
    if (!valid) return why;
    if (checked) *checked = *valid;
    const std::string host = LinkValidator::host(*valid);
    if (!connectionAllowed(reach, host, PublicAddress::check(host))) {
        // Only numeric hosts are known here; names are checked on the address they resolve to.
        const bool numeric = !host.empty() && (host.find(':') != std::string::npos ||
                                               host.find_first_not_of("0123456789.") == std::string::npos);
        if (numeric) return "private or local host";
    }
    return {};
}

bool Http::connectionAllowed(const HttpReach& reach, const std::string& hopHost, bool publicAddress) {
    // With outside set, a non-public address passes only for the trusted host. The empty check
    // matters: without it an unknown hop, passed as an empty name, would match an unset
    // trustedHost.
    return !reach.outside || publicAddress || (!reach.trustedHost.empty() && hopHost == reach.trustedHost);
}

void Http::install(std::shared_ptr<Http> http) { installed() = std::move(http); }

}  // namespace plat
