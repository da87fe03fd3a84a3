// The house-advert clip: one banner fetched from the publisher's advert server, opened when tapped.
#pragma once
#include "platform/display/Sprite.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/Http.h"
#include "platform/net/HttpRequest.h"
#include "utils/BuildSettings.h"

namespace plat {
class LinkOpener;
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
    // Click-throughs on their way at once; further taps wait their turn, up to kMaxClicksWaiting.
    static constexpr std::size_t kMaxClicksInFlight = 3;
    static constexpr std::size_t kMaxClicksWaiting = 16;
    // The largest banner picture taken: it lies above everything, so it may not cover the screen.
    static constexpr int kMaxPictureWidth = 1024;
    static constexpr int kMaxPictureHeight = 256;

    // Sends the banner request at once, to the server of the build settings.
    AdClip();
    // The same with other settings and services (tests).
    AdClip(const Config& config, std::shared_ptr<plat::Http> http, std::shared_ptr<plat::LinkOpener> opener);
    ~AdClip() override;

    // The complete request address for a server and the two identifiers (invalid identifiers
    // fall back to the defaults); empty when the server is empty or refused: it must be an
    // absolute http(s) address without a query or fragment (`why` then says what is wrong).
    static std::string requestAddress(std::string_view server, std::string_view siteId, std::string_view deviceId,
                                      std::string* why = nullptr);
    // The click-through address of a link: "&givelink=1" after its query, before any fragment.
    static std::string clickAddress(const std::string& link);

    const std::string& id() const { return id_; }
    const std::string& loadlink() const { return loadlink_; }
    const std::string& link() const { return link_; }
    // True once the banner picture is in: only then is there something to see and tap.
    bool showing() const { return picture_ != nullptr; }
    // Taps waiting for a click-through to finish before theirs is sent.
    std::size_t clicksWaiting() const { return clicksWaiting_; }
    // Runs once the banner picture is in (the clip's size is known only then).
    void onShowing(std::function<void()> fn) { onShowing_ = std::move(fn); }

    // Only the picture's pixels that are not fully transparent catch taps.
    plat::DisplayObject* hitTest(plat::Point local) override;

private:
    void onLoaded(const plat::HttpReply& reply);
    void onLoaderReady(const plat::PictureReply& reply);
    void gotolink();
    void onlLoaded(const plat::HttpReply& reply);
    void onTouch(plat::Event& e);
    void dropFinishedClicks();
    void sendWaitingClicks();
    bool opaqueAt(plat::Point local) const;

    std::string id_;
    std::string loadlink_;
    std::string link_;
    std::shared_ptr<plat::Http> http_;
    std::shared_ptr<plat::LinkOpener> opener_;
    plat::HttpReach reach_;  // every request: public hosts, and the configured server's own
    std::shared_ptr<plat::DisplayObject> picture_;
    int pictureWidth_ = 0;
    std::vector<bool> opaque_;  // per picture pixel, row by row: alpha above zero
    bool pressed_ = false;
    std::size_t clicksWaiting_ = 0;
    std::function<void()> onShowing_;
    // The requests go last: dropping them first cancels every reply before the rest is gone.
    plat::HttpRequest banner_;
    plat::HttpRequest pictureLoad_;
    std::vector<plat::HttpRequest> clicks_;
};
