/*
 * Fetches one banner in two chained requests and turns taps on its visible pixels into
 * click-throughs. The constructor asks for a text reply; onLoaded splits it, keeps the link and
 * requests the picture; onLoaderReady maps which pixels are opaque and shows the picture. Only
 * then does onTouch act, queueing a click through gotolink. Each click reply first lets waiting
 * taps go, then hands its body to the opener.
 */
#include "AdClip.h"

#include "platform/app/Trace.h"
#include "platform/display/EventType.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TouchEvent.h"
#include "platform/net/Http.h"
#include "platform/net/LinkOpener.h"
#include "platform/net/LinkValidator.h"
#include "utils/BuildSettings.h"

#include <algorithm>
#include <utility>

namespace {

// The parts of a reply, split at every separator.
std::vector<std::string> splitReply(const std::string& body) {
    std::vector<std::string> parts;
    const std::string separator = AdClip::kSeparator;
    std::size_t from = 0;
    // The step skips the separator just found: in "a-qz-b" it is at 1, so the next part starts at
    // 5. An empty body still gives one empty part.
    for (std::size_t at; (at = body.find(separator, from)) != std::string::npos; from = at + separator.size())
        parts.push_back(body.substr(from, at - from));
    parts.push_back(body.substr(from));
    return parts;
}

}  // namespace

std::string AdClip::requestAddress(std::string_view server, std::string_view siteId, std::string_view deviceId,
                                   std::string* why) {
    while (!server.empty() && server.back() == '/') server.remove_suffix(1);
    // Leaves `why` untouched, so the constructor traces a refused setting but stays quiet about an
    // unset one. A server of slashes alone ends here too.
    if (server.empty()) return {};
    // The path and query are added here, so the setting may carry neither a query nor a fragment.
    std::string problem;
    if (!plat::LinkValidator::check(std::string(server), &problem)) {
        if (why) *why = problem;
        return {};
    }
    if (server.find_first_of("?#") != std::string_view::npos) {
        if (why) *why = "it carries a query or fragment";
        return {};
    }
    // Identifiers go into the query verbatim, so only the plain hexadecimal form is taken.
    const std::string s = BuildSettings::hexOr(std::string(siteId), 32, kDefaultSiteId);
    const std::string o = BuildSettings::hexOr(std::string(deviceId), 16, kDefaultDeviceId);
    const std::pair<const char*, std::string> query[] = {
        {"s", s},         {"o", o},          {"rt", "android_app"},       {"u", "Mozilla"},
        {"o2", "null"},   {"t", "0"},        {"connection_type", "null"}, {"listads", ""},
        {"c.mraid", "1"}, {"sdk", "banner"}, {"u_wv", "MozillaAndroid"},
    };
    std::string address = std::string(server) + "/md.request.php";
    // The first pair is joined with '?' and the later ones with '&', in the order of the table:
    // "/md.request.php?s=...&o=...&rt=android_app".
    char joiner = '?';
    for (const auto& [key, value] : query) {
        address += joiner;
        address += key;
        address += '=';
        address += value;
        joiner = '&';
    }
    return address;
}

AdClip::AdClip()
    : AdClip({BuildSettings::houseAdServer(), BuildSettings::siteId(), BuildSettings::deviceId()}, plat::Http::shared(),
             plat::LinkOpener::shared()) {}

std::string AdClip::clickAddress(const std::string& link) {
    const auto fragment = link.find('#');
    if (fragment == std::string::npos) return link + "&givelink=1";
    return link.substr(0, fragment) + "&givelink=1" + link.substr(fragment);
}

AdClip::AdClip(const Config& config, std::shared_ptr<plat::Http> http, std::shared_ptr<plat::LinkOpener> opener)
    : http_(std::move(http)), opener_(std::move(opener)) {
    id_ = BuildSettings::hexOr(config.siteId, 32, kDefaultSiteId);
    std::string why;
    loadlink_ = requestAddress(config.server, config.siteId, config.deviceId, &why);
    if (!why.empty()) plat::trace("AdClip: the house-advert server setting is refused (" + why + "); no banner");
    reach_.outside = true;
    reach_.trustedHost = plat::LinkValidator::host(loadlink_);
    addEventListener(plat::EventType::Touch, [this](plat::Event& e) { onTouch(e); });
    // Later uses of http_ have no null test: they follow from this request's reply, which never
    // comes without a service.
    if (loadlink_.empty() || !http_) return;  // no server set: the clip stays empty
    banner_ = http_->getText(
        loadlink_, [this](const plat::HttpReply& reply) { onLoaded(reply); }, reach_);
}

// The callbacks hold a bare `this`, so they rely on the request handles being destroyed before the
// members they touch.
AdClip::~AdClip() = default;

void AdClip::onLoaded(const plat::HttpReply& reply) {
    if (!reply.ok) {
        plat::trace("AdClip: no banner (" + reply.error + ")");
        return;
    }
    const std::vector<std::string> parts = splitReply(reply.body);
    // Parts 1 and 2 are read below; part 0 and anything past the third are ignored.
    if (parts.size() < 3) {
        plat::trace("AdClip: the banner reply has fewer than three parts");
        return;
    }
    link_ = parts[1];
    plat::PictureLimits limits;
    limits.maxWidth = kMaxPictureWidth;
    limits.maxHeight = kMaxPictureHeight;
    pictureLoad_ = http_->getPicture(
        parts[2], [this](const plat::PictureReply& r) { onLoaderReady(r); }, limits, reach_);
}

void AdClip::onLoaderReady(const plat::PictureReply& reply) {
    if (!reply.ok || !reply.bitmap) {
        plat::trace("AdClip: the banner picture did not load (" + reply.error + ")");
        return;
    }
    const plat::Bitmap& pixels = *reply.bitmap;
    pictureWidth_ = pixels.width();
    // Row by row: in a picture 100 wide, pixel (5, 2) is entry 205. The casts come before the
    // product so that it is not computed in int.
    opaque_.assign(static_cast<std::size_t>(pixels.width()) * static_cast<std::size_t>(pixels.height()), false);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            opaque_[static_cast<std::size_t>(y) * static_cast<std::size_t>(pictureWidth_) +
                    static_cast<std::size_t>(x)] = (pixels.pixel(x, y) >> 24) != 0;
    auto image = std::make_shared<plat::Image>(plat::Texture::fromBitmap(reply.bitmap));
    image->setName("housead_picture");
    picture_ = image;
    addChild(image);
    // Runs last, so the callback finds the picture already added and showing() true.
    if (onShowing_) onShowing_();
}

void AdClip::onTouch(plat::Event& e) {
    auto& te = static_cast<plat::TouchEvent&>(e);
    const plat::Touch* touch = te.getTouch(this);
    if (!touch || !picture_) return;
    if (touch->phase == plat::TouchPhase::Began) pressed_ = true;
    if (touch->phase == plat::TouchPhase::Cancelled) pressed_ = false;
    if (touch->phase != plat::TouchPhase::Ended) return;
    // The press is cleared however the touch ends, so one press gives at most one click. Releasing
    // over a transparent pixel gives none.
    const bool wasPressed = std::exchange(pressed_, false);
    const plat::Point local = globalToLocal({touch->globalX, touch->globalY});
    if (wasPressed && opaqueAt(local)) gotolink();
}

bool AdClip::opaqueAt(plat::Point local) const {
    // Negatives are refused before the casts, since an unsigned index cannot hold them.
    if (!picture_ || pictureWidth_ <= 0 || local.x < 0 || local.y < 0) return false;
    const auto x = static_cast<std::size_t>(local.x);
    const auto y = static_cast<std::size_t>(local.y);
    const auto width = static_cast<std::size_t>(pictureWidth_);
    // The size divided by the width is the height: 5000 entries at width 100 allow y up to 49.
    // Without the x test, a point past the right edge would read the next row.
    return x < width && y < opaque_.size() / width && opaque_[y * width + x];
}

plat::DisplayObject* AdClip::hitTest(plat::Point local) {
    plat::DisplayObject* hit = Sprite::hitTest(local);
    return hit && opaqueAt(local) ? hit : nullptr;
}

void AdClip::gotolink() {
    const auto checked = plat::LinkValidator::check(link_);
    if (!checked) {
        plat::trace("AdClip: the click-through link is refused");
        return;
    }
    // With three requests unfinished and 16 taps waiting, the 20th tap is dropped.
    if (clicksWaiting_ >= kMaxClicksWaiting) {
        plat::trace("AdClip: too many taps waiting for their click-through; this tap is dropped");
        return;
    }
    ++clicksWaiting_;
    sendWaitingClicks();
}

// Sends waiting taps' requests while fewer than kMaxClicksInFlight are on their way.
void AdClip::sendWaitingClicks() {
    // Finished handles stay in clicks_ until dropped here; left in, they would use up the places
    // for new requests.
    dropFinishedClicks();
    const auto checked = plat::LinkValidator::check(link_);
    if (!checked) return;
    while (clicksWaiting_ > 0 && clicks_.size() < kMaxClicksInFlight) {
        --clicksWaiting_;
        clicks_.push_back(http_->getText(
            clickAddress(*checked), [this](const plat::HttpReply& r) { onlLoaded(r); }, reach_));
    }
}

void AdClip::onlLoaded(const plat::HttpReply& reply) {
    // Comes before the failure test, so a failed request also lets the waiting taps move on.
    sendWaitingClicks();
    if (!reply.ok) {
        plat::trace("AdClip: the click-through request failed (" + reply.error + ")");
        return;
    }
    if (opener_) opener_->open(reply.body);  // checked by the opener; nothing else is opened
}

void AdClip::dropFinishedClicks() {
    clicks_.erase(
        std::remove_if(clicks_.begin(), clicks_.end(), [](const plat::HttpRequest& r) { return !r.pending(); }),
        clicks_.end());
}
