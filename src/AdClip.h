// The house-advert clip: one banner fetched from the publisher's advert server, opened when tapped.
#pragma once
#include "platform/display/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/HttpRequest.h"
#include "utils/BuildSettings.h"

namespace plat {
class Http;
class LinkOpener;
struct HttpReply;
struct PictureReply;
}  // namespace plat

class AdClip : public plat::Sprite {
public:
    struct Config {
        std::string server;    // the house-advert server; empty sends nothing
        std::string siteId;    // sent as "s": 32 lower-case hex digits
        std::string deviceId;  // sent as "o": 16 lower-case hex digits
    };
    static constexpr const char* kDefaultSiteId = BuildSettings::kDefaultSiteId;
    static constexpr const char* kDefaultDeviceId = BuildSettings::kDefaultDeviceId;
    static constexpr const char* kSeparator = "-qz-";
    static constexpr std::size_t kMaxClicksInFlight = 3;
    // The largest banner picture taken: it lies above everything, so it may not cover the screen.
    static constexpr int kMaxPictureWidth = 1024;
    static constexpr int kMaxPictureHeight = 256;

    // Sends the banner request at once, to the server of the build settings.
    AdClip();
    // The same with other settings and services (tests).
    AdClip(Config config, std::shared_ptr<plat::Http> http, std::shared_ptr<plat::LinkOpener> opener);
    ~AdClip() override;

    // The complete request address for a server and the two identifiers (invalid identifiers
    // fall back to the defaults); empty when the server is empty.
    static std::string requestAddress(std::string_view server, std::string_view siteId, std::string_view deviceId);

    const std::string& id() const { return id_; }
    const std::string& loadlink() const { return loadlink_; }
    const std::string& link() const { return link_; }
    // True once the banner picture is in: only then is there something to see and tap.
    bool showing() const { return picture_ != nullptr; }

private:
    void onLoaded(const plat::HttpReply& reply);
    void onLoaderReady(const plat::PictureReply& reply);
    void gotolink();
    void onlLoaded(const plat::HttpReply& reply);
    void onTouch(plat::Event& e);
    void dropFinishedClicks();

    std::string id_;
    std::string loadlink_;
    std::string link_;
    std::shared_ptr<plat::Http> http_;
    std::shared_ptr<plat::LinkOpener> opener_;
    std::shared_ptr<plat::DisplayObject> picture_;
    bool pressed_ = false;
    // The requests go last: dropping them first cancels every reply before the rest is gone.
    plat::HttpRequest banner_;
    plat::HttpRequest pictureLoad_;
    std::vector<plat::HttpRequest> clicks_;
};
