#include "screens/PromoSpot.h"

#include "AdClip.h"
#include "AssetsManager.h"
#include "Main.h"
#include "platform/app/Statics.h"
#include "utils/DeviceManager.h"

#include <algorithm>

namespace {
PromoSpot::State spot;
[[maybe_unused]] const bool kEnrolled = plat::Statics::enrolValue(spot);
}  // namespace

void PromoSpot::show(double designX, std::optional<double> designY, double scale) {
    spot.visible = true;
    spot.x = static_cast<float>(AssetsManager::convertWidth(designX));
    if (designY) spot.y = static_cast<float>(AssetsManager::convertHeight(*designY));
    spot.scale = static_cast<float>(scale);
    apply();
}

void PromoSpot::showInside(double designX, std::optional<double> designY, double scale) {
    show(designX, designY, scale);
    const auto clip = Main::addPromo;
    if (!clip || !spot.x) return;
    const float room = static_cast<float>(DeviceManager::GameWidth()) - clip->width();
    if (*spot.x <= room) return;
    spot.x = std::max(0.0f, room);
    apply();
}

void PromoSpot::hide() {
    spot.visible = false;
    apply();
}

const PromoSpot::State& PromoSpot::state() { return spot; }

void PromoSpot::reset() { spot = State{}; }

void PromoSpot::apply() {
    const auto clip = Main::addPromo;
    if (!clip) return;
    clip->setVisible(spot.visible);
    if (!spot.visible) return;
    if (spot.x) clip->setX(*spot.x);
    if (spot.y) clip->setY(*spot.y);
    if (spot.scale) clip->setScale(*spot.scale);
}
