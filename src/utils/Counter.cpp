#include "utils/Counter.h"

#include "platform/app/Timer.h"
#include "platform/app/Trace.h"

#include <algorithm>
#include <utility>

Counter::Counter(std::uint32_t maxValue, std::uint32_t /*minValue*/, std::string type, std::function<void()> callback)
    : counterType_(std::move(type)), counterMax_(maxValue), range_(maxValue), callbackFunction_(std::move(callback)) {
    currentTime = countsUp() ? 0 : maxValue;
}

Counter::~Counter() = default;  // destroying the timer cancels it: no tick reaches a gone owner

void Counter::start(double delay) {
    if (state_ != State::Built) {
        plat::trace("Counter: start ignored, the clock was already started");
        return;
    }
    if (reachedEnd()) {  // a clock of 0 seconds has nothing to count
        finish();
        return;
    }
    const double periodMs = std::max(1.0, delay * 1000.0);
    timer_ = std::make_unique<plat::Timer>(periodMs, 0);
    timer_->onTimer([this] { tick(); });
    state_ = State::Running;
    timer_->start();
}

void Counter::pause() {
    if (state_ != State::Running) return;
    timer_->stop();
    state_ = State::Paused;
}

void Counter::unPause() {
    if (state_ != State::Paused) return;
    state_ = State::Running;
    timer_->start();
}

bool Counter::reachedEnd() const { return countsUp() ? currentTime >= counterMax_ : counterMin_ >= range_; }

void Counter::tick() {
    ++counterMin_;
    if (countsUp()) {
        currentTime = counterMin_;
    } else {
        currentTime = counterMin_ >= range_ ? 0 : range_ - counterMin_;
    }
    if (reachedEnd()) finish();
}

void Counter::finish() {
    state_ = State::Ended;
    if (timer_) timer_->stop();
    // The callback comes last: it may destroy the owner, and with it this clock.
    if (auto callback = std::move(callbackFunction_)) {
        callbackFunction_ = nullptr;
        callback();
    }
}
