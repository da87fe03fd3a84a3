/*
 * Fetches one advert banner, shows its picture and follows its link when tapped. The constructor
 * asks for the banner text; onLoaded splits the reply, keeps the link and asks for the picture,
 * and onLoaderReady adds that picture as a child. From then on a press and release inside the clip
 * leads through gotolink to another request, whose reply body goes to the link opener. A failed
 * step is traced and ends there without a retry, so the clip stays empty when the banner or its
 * picture does not arrive.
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
    // "a-qz-b" gives two parts. An empty body still gives one empty part, and two separators in a
    // row leave an empty part between them, so later parts keep their positions.
    std::vector<std::string> parts;
    const std::string separator = AdClip::kSeparator;
    std::size_t from = 0;
    for (std::size_t at; (at = body.find(separator, from)) != std::string::npos; from = at + separator.size())
        parts.push_back(body.substr(from, at - from));
    parts.push_back(body.substr(from));
    return parts;
}

}  // namespace

std::string AdClip::requestAddress(std::string_view server, std::string_view siteId, std::string_view deviceId) {
    while (!server.empty() && server.back() == '/') server.remove_suffix(1);
    // A server made only of slashes is empty by now too; the constructor takes the empty address
    // as the sign to send nothing.
    if (server.empty()) return {};
    // Identifiers go into the query verbatim, so only the plain hexadecimal form is taken.
    const std::string s = BuildSettings::hexOr(std::string(siteId), 32, kDefaultSiteId);
    const std::string o = BuildSettings::hexOr(std::string(deviceId), 16, kDefaultDeviceId);
    const std::pair<const char*, std::string> query[] = {
        {"s", s},          {"o", o}, {"rt", "android_app"}, {"u", "Mozilla"},   {"o2", "null"},
        {"t", "0"},        {"connection_type", "null"},     {"listads", ""},    {"c.mraid", "1"},
        {"sdk", "banner"}, {"u_wv", "MozillaAndroid"},
    };
    std::string address = std::string(server) + "/md.request.php";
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
    : AdClip({BuildSettings::houseAdServer(), BuildSettings::siteId(), BuildSettings::deviceId()},
             plat::Http::shared(), plat::LinkOpener::shared()) {}

AdClip::AdClip(Config config, std::shared_ptr<plat::Http> http, std::shared_ptr<plat::LinkOpener> opener)
    : http_(std::move(http)), opener_(std::move(opener)) {
    // requestAddress puts the same identifier through the same check, so id_ equals the "s" value
    // in the address.
    id_ = BuildSettings::hexOr(config.siteId, 32, kDefaultSiteId);
    loadlink_ = requestAddress(config.server, config.siteId, config.deviceId);
    addEventListener(plat::EventType::Touch, [this](plat::Event& e) { onTouch(e); });
    if (loadlink_.empty() || !http_) return;  // no server set: the clip stays empty
    // The handle is stored because dropping it cancels the reply, and the callback needs this clip
    // alive.
    banner_ = http_->getText(loadlink_, [this](const plat::HttpReply& reply) { onLoaded(reply); });
}

AdClip::~AdClip() = default;

void AdClip::onLoaded(const plat::HttpReply& reply) {
    if (!reply.ok) {
        plat::trace("AdClip: no banner (" + reply.error + ")");
        return;
    }
    const std::vector<std::string> parts = splitReply(reply.body);
    // The second part is the link and the third the picture's address; the first part and those
    // after the third are ignored.
    if (parts.size() < 3) {
        plat::trace("AdClip: the banner reply has fewer than three parts");
        return;
    }
    link_ = parts[1];
    plat::PictureLimits limits;
    limits.maxWidth = kMaxPictureWidth;
    limits.maxHeight = kMaxPictureHeight;
    pictureLoad_ = http_->getPicture(parts[2], [this](const plat::PictureReply& r) { onLoaderReady(r); }, limits);
}

void AdClip::onLoaderReady(const plat::PictureReply& reply) {
    if (!reply.ok || !reply.bitmap) {
        plat::trace("AdClip: the banner picture did not load (" + reply.error + ")");
        return;
    }
    auto image = std::make_shared<plat::Image>(plat::Texture::fromBitmap(reply.bitmap));
    image->setName("housead_picture");
    // Setting picture_ makes showing() true and lets onTouch react; before this, touches are
    // ignored.
    picture_ = image;
    addChild(image);
}

void AdClip::onTouch(plat::Event& e) {
    auto& te = static_cast<plat::TouchEvent&>(e);
    const plat::Touch* touch = te.getTouch(this);
    if (!touch || !picture_) return;
    if (touch->phase == plat::TouchPhase::Began) pressed_ = true;
    if (touch->phase == plat::TouchPhase::Cancelled) pressed_ = false;
    if (touch->phase != plat::TouchPhase::Ended) return;
    // A tap counts only if the press began on this clip and the release lies inside its bounds.
    // The flag is cleared before the bounds test, so a press that ends outside cannot count
    // towards a later release.
    const bool wasPressed = std::exchange(pressed_, false);
    const plat::Point local = globalToLocal({touch->globalX, touch->globalY});
    if (wasPressed && bounds(this).contains(local)) gotolink();
}

void AdClip::gotolink() {
    // The link comes from the reply, so it is checked at each tap, and the checked form is
    // requested rather than link_.
    const auto checked = plat::LinkValidator::check(link_);
    if (!checked) {
        plat::trace("AdClip: the click-through link is refused");
        return;
    }
    // Finished requests are removed first, so the limit of three counts only those still pending.
    dropFinishedClicks();
    if (clicks_.size() >= kMaxClicksInFlight) {
        plat::trace("AdClip: too many click-throughs on their way; this tap is dropped");
        return;
    }
    clicks_.push_back(http_->getText(*checked + "&givelink=1", [this](const plat::HttpReply& r) { onlLoaded(r); }));
}

void AdClip::onlLoaded(const plat::HttpReply& reply) {
    if (!reply.ok) {
        plat::trace("AdClip: the click-through request failed (" + reply.error + ")");
        return;
    }
    if (opener_) opener_->open(reply.body);  // checked by the opener; nothing else is opened
}

void AdClip::dropFinishedClicks() {
    clicks_.erase(std::remove_if(clicks_.begin(), clicks_.end(), [](const plat::HttpRequest& r) { return !r.pending(); }),
                  clicks_.end());
}
