/*
 * Runs the wait as a small state machine driven by `step`, once a frame. The order is `prepare`,
 * `start`, then `step` until `finish` removes the cover and calls onEnd_. One counter serves both
 * the wait for a ready advert and the linger after it closes.
 */
#include "play/AdvertWait.h"

#include <utility>

#include "platform/ads/AdClient.h"
#include "play/AdvertCover.h"
#include "utils/BuildSettings.h"

AdvertWait::AdvertWait(Plan plan, std::function<void()> onEnd, std::function<void()> onTimeout)
    : plan_(std::move(plan)), onEnd_(std::move(onEnd)), onTimeout_(std::move(onTimeout)) {}

AdvertWait::~AdvertWait() { dispose(); }

void AdvertWait::prepare() {
    ads_ = plat::AdClient::create();
    ads_->setUnitIds(BuildSettings::fullScreenUnitId(), BuildSettings::fullScreenUnitId());
    ads_->cache();
}

void AdvertWait::start(plat::Sprite& host) {
    waiting_ = true;
    count_ = 0;
    cover_ = std::make_shared<AdvertCover>(plan_.backdrop);
    host.addChild(cover_);
}

void AdvertWait::step() {
    if (dismissed_) {
        dispose();
        if (++count_ >= plan_.linger) finish();
        return;
    }
    if (shown_) return;  // the advert is up: the count waits
    if (ads_ && ads_->isReady()) {
        shown_ = true;
        ads_->on(plat::AdReport::Dismissed, [this] {
            if (plan_.linger >= 0) {
                // Only a flag is set here; later steps do the rest. A linger of 30 ends on the
                // 30th step, 0 on the first.
                dismissed_ = true;
                count_ = 0;
            } else if (waiting_) {
                finish();
            }
        });
        if (plan_.recache) ads_->cache();
        ads_->show();
        return;
    }
    if (++count_ >= plan_.limit) {
        if (onTimeout_) onTimeout_();
        count_ = 0;
        finish();
    }
}

void AdvertWait::finish() {
    dispose();
    // Cleared before onEnd_ runs, so the callback already sees the wait as over.
    waiting_ = false;
    if (cover_) cover_->removeFromParent(true);
    cover_.reset();
    if (onEnd_) onEnd_();
}

void AdvertWait::dispose() {
    if (!ads_) return;
    // The member is emptied first, so a nested call returns at the check above.
    auto ads = std::move(ads_);
    ads->dispose();
}
