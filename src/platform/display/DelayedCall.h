// Calls a function once after a delay on the animation clock.
#pragma once
#include <functional>
#include <memory>

#include "platform/display/Animatable.h"

namespace plat {

class DisplayObject;

class DelayedCall : public Animatable {
public:
    // With an `owner`, the call is dropped (never made) once the owner is gone.
    DelayedCall(std::function<void()> fn, double seconds, const std::shared_ptr<DisplayObject>& owner = nullptr);

    void advanceTime(double seconds) override;
    bool isFinished() const override { return done_; }
    void cancel() { done_ = true; }
    bool belongsTo(const DisplayObject* object) const { return object && object == rawOwner_; }
    double remaining() const { return remaining_; }

private:
    std::function<void()> fn_;
    double remaining_;
    std::weak_ptr<DisplayObject> owner_;
    const DisplayObject* rawOwner_;
    bool hasOwner_;
    bool done_ = false;
};

using DelayedCallPtr = std::shared_ptr<DelayedCall>;

}  // namespace plat
