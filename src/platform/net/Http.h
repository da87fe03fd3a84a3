// HTTP GET of text and of pictures, answered on the main thread; the request's handle cancels.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/net/HttpReply.h"
#include "platform/net/HttpRequest.h"

namespace plat {

// Where the connections of a request may go. By default anywhere: the addresses the game is set
// up with. Requests to addresses that a server's reply named are `outside`: each of their
// connections, redirects included, may go only to a public address (PublicAddress), except
// to `trustedHost`, the configured server's own host, which is let through whatever its address.
struct HttpReach {
    bool outside = false;
    std::string trustedHost;  // as LinkValidator::host gives it; empty for none
};

// Every address must pass the link check (http or https only); one that does not, and an
// empty one, fails at once with no traffic. Redirects stay within http and https, at most
// kMaxRedirects; connect timeout kConnectTimeoutMs, whole transfer kTotalTimeoutMs.
class Http {
public:
    using TextDone = std::function<void(const HttpReply&)>;
    using PictureDone = std::function<void(const PictureReply&)>;

    virtual ~Http() = default;

    // Text replies are capped at kMaxTextBytes: a longer one is cut off as a failure.
    virtual HttpRequest getText(const std::string& url, TextDone done, HttpReach reach = {}) = 0;
    // PNG or JPEG only, at most limits.maxBytes; the size the picture declares is checked
    // against the limits before anything is decoded.
    virtual HttpRequest getPicture(const std::string& url, PictureDone done, PictureLimits limits = {},
                                   HttpReach reach = {}) = 0;

    // Why an address may not be fetched with this reach, empty when it may: it fails the link
    // check, or names a numeric host outside the reach. `checked` gets the checked address.
    static std::string refusal(const std::string& url, const HttpReach& reach, std::string* checked = nullptr);
    // Whether a connection of a request to `hopHost` may go to an address with this reach.
    static bool connectionAllowed(const HttpReach& reach, const std::string& hopHost, bool publicAddress);

    // The client the game uses: the installed one, else one on libcurl answering through
    // the running App.
    static std::shared_ptr<Http> shared();
    // Tests install a fake; nullptr goes back to the default.
    static void install(std::shared_ptr<Http> http);

    static constexpr std::size_t kMaxTextBytes = 16 * 1024;
    static constexpr int kMaxRedirects = 5;
    static constexpr long kConnectTimeoutMs = 10000;
    static constexpr long kTotalTimeoutMs = 20000;
};

}  // namespace plat
