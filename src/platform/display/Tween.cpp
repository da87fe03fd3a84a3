/*
 * Moves properties of one display object from their current values to given ends over time.
 * animate() collects tracks, and advanceTime() drives the rest: it uses up the delay, has the
 * start values read, writes eased values on each step and calls the handlers. The target is held
 * weakly, so a tween does not keep it alive, and ends without onComplete when it is gone or
 * disposed.
 */
#include "platform/display/Tween.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"

namespace plat {
namespace {

float read(const DisplayObject& o, TweenProperty p) {
    switch (p) {
    case TweenProperty::X: return o.x();
    case TweenProperty::Y: return o.y();
    case TweenProperty::Alpha: return o.alpha();
    case TweenProperty::ScaleX: return o.scaleX();
    case TweenProperty::ScaleY: return o.scaleY();
    case TweenProperty::Scale: return o.scaleX();
    case TweenProperty::Rotation: return o.rotation();
    }
    return 0;
}

void write(DisplayObject& o, TweenProperty p, float v) {
    switch (p) {
    case TweenProperty::X: o.setX(v); break;
    case TweenProperty::Y: o.setY(v); break;
    case TweenProperty::Alpha: o.setAlpha(v); break;
    case TweenProperty::ScaleX: o.setScaleX(v); break;
    case TweenProperty::ScaleY: o.setScaleY(v); break;
    case TweenProperty::Scale: o.setScale(v); break;
    case TweenProperty::Rotation: o.setRotation(v); break;
    }
}

}  // namespace

Tween::Tween(const std::shared_ptr<DisplayObject>& target, double seconds, Transition transition)
    : target_(target), rawTarget_(target.get()), total_(std::max(0.0, seconds)), transition_(transition) {}

Tween& Tween::animate(TweenProperty property, float endValue) {
    // A second animation of the same property replaces the first.
    auto it = std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& t) { return t.property == property; });
    if (it != tracks_.end())
        it->end = endValue;
    else
        tracks_.push_back({property, 0, endValue});
    // The first step has already run begin() by then, so the starts are read here; before that the
    // 0 is a placeholder for begin() to fill in.
    if (started_)
        if (auto t = target_.lock()) begin(*t);
    return *this;
}

Tween& Tween::moveTo(float x, float y) { return animate(TweenProperty::X, x).animate(TweenProperty::Y, y); }
Tween& Tween::fadeTo(float alpha) { return animate(TweenProperty::Alpha, alpha); }
Tween& Tween::scaleTo(float scale) { return animate(TweenProperty::Scale, scale); }
Tween& Tween::setDelay(double seconds) {
    delay_ = std::max(0.0, seconds);
    return *this;
}
Tween& Tween::onStart(std::function<void()> fn) {
    onStart_ = std::move(fn);
    return *this;
}
Tween& Tween::onUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}

DisplayObject* Tween::target() const { return target_.lock().get(); }

// The raw pointer is only compared; the expiry check keeps a new object at a reused address from
// matching.
bool Tween::targets(const DisplayObject* object) const { return object && object == rawTarget_ && !target_.expired(); }

bool Tween::isFinished() const { return complete_ || lost_; }

void Tween::begin(DisplayObject& target) {
    for (Track& t : tracks_) t.start = read(target, t.property);
}

void Tween::apply(DisplayObject& target, double ratio) {
    const double e = ease(transition_, ratio);
    // From 10 to 30 with EaseIn at ratio 0.5, e is 0.125 and the value written is 12.5.
    for (const Track& t : tracks_) write(target, t.property, static_cast<float>(t.start + (t.end - t.start) * e));
}

void Tween::advanceTime(double seconds) {
    if (isFinished() || seconds < 0) return;
    // Held for the whole call, so a handler that drops the object cannot destroy it midway.
    std::shared_ptr<DisplayObject> target = target_.lock();
    if (!target || target->disposed()) {
        lost_ = true;
        return;
    }
    if (delay_ > 0) {
        // Time beyond the delay goes to the animation: with 0.5 left and a step of 0.7, 0.2
        // remains.
        const double used = std::min(delay_, seconds);
        delay_ -= used;
        seconds -= used;
        if (delay_ > 0) return;
    }
    if (!started_) {
        started_ = true;
        begin(*target);
        if (onStart_) onStart_();
    }
    current_ = std::min(total_, current_ + seconds);
    // A zero duration counts as ratio 1, so the end values are written on the first step after the
    // delay.
    apply(*target, total_ > 0 ? current_ / total_ : 1.0);
    if (onUpdate_) onUpdate_();
    // The flag is tested again because onUpdate may have advanced this tween to its end already.
    if (current_ >= total_ && !complete_) {
        complete_ = true;
        // Moved out first: the handler may drop the last reference to this tween.
        auto done = std::move(onComplete_);
        if (done) done();
    }
}

}  // namespace plat
