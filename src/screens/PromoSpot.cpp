/*
 * Keeps whether and where the house advert is wanted, and applies that to the one shared clip.
 * show() and hide() change the kept state, refresh() does not; each then runs apply(), which fits
 * the clip to the screen and moves it off a banner. The state outlasts a screen and waits while
 * there is no clip.
 */
#include "screens/PromoSpot.h"

#include "AdClip.h"
#include "AssetsManager.h"
#include "Main.h"
#include "platform/ads/AdClient.h"
#include "platform/app/Statics.h"
#include "utils/DeviceManager.h"

#include <algorithm>

namespace {
PromoSpot::State spot;
[[maybe_unused]] const bool kEnrolled = plat::Statics::enrolValue(spot);

// Room left between the clip and a banner beside it, design units.
constexpr double kBannerGap = 2;

// Touching edges do not count: a clip ending at 100 and a banner starting at 100 are apart.
bool overlap(const plat::Rect& a, const plat::Rect& b) {
    return std::min(a.right(), b.right()) > std::max(a.x, b.x) && std::min(a.bottom(), b.bottom()) > std::max(a.y, b.y);
}
}  // namespace

void PromoSpot::show(double designX, std::optional<double> designY, double scale) {
    spot.visible = true;
    spot.x = static_cast<float>(AssetsManager::convertWidth(designX));
    if (designY) spot.y = static_cast<float>(AssetsManager::convertHeight(*designY));
    spot.scale = static_cast<float>(scale);
    apply();
}

void PromoSpot::hide() {
    spot.visible = false;
    apply();
}

void PromoSpot::refresh() { apply(); }

const PromoSpot::State& PromoSpot::state() { return spot; }

void PromoSpot::reset() { spot = State{}; }

void PromoSpot::apply() {
    const auto clip = Main::addPromo;
    if (!clip) return;
    clip->onShowing([] { PromoSpot::refresh(); });
    clip->setVisible(spot.visible);
    if (!spot.visible) return;
    // The scale goes first because the width and height read below depend on it.
    if (spot.scale) clip->setScale(*spot.scale);
    // Without a picture the clip has no size yet: it goes where it was asked and is placed again
    // when the picture comes in.
    const float w = clip->width(), h = clip->height();
    const float screenW = static_cast<float>(DeviceManager::GameWidth());
    const float screenH = static_cast<float>(DeviceManager::GameHeight());
    float x = spot.x.value_or(clip->x()), y = spot.y.value_or(clip->y());
    // The inner max keeps the upper bound from falling below 0, which clamp needs. On a screen 480
    // wide, a clip 100 wide asked for at 420 goes to 380.
    x = std::clamp(x, 0.0f, std::max(0.0f, screenW - w));
    y = std::clamp(y, 0.0f, std::max(0.0f, screenH - h));
    if (const auto banner = plat::AdClient::bannerArea(); banner && w > 0 && overlap({x, y, w, h}, *banner)) {
        // With the banner at 150, a gap of 2 and a clip 100 wide, left is 48. A clip 160 wide
        // gives -12, so it keeps its x and drops to the screen's bottom.
        const float left = banner->x - static_cast<float>(AssetsManager::convertWidth(kBannerGap)) - w;
        if (left >= 0)
            x = left;
        else
            y = std::max(0.0f, screenH - h);
    }
    clip->setPosition(x, y);
}
