/*
 * Counts a delay down by the time passed to advanceTime and then calls the function once, unless
 * it was cancelled or its owner has gone.
 */
#include "platform/display/DelayedCall.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"

namespace plat {

DelayedCall::DelayedCall(std::function<void()> fn, double seconds, const std::shared_ptr<DisplayObject>& owner)
    : fn_(std::move(fn)),
      remaining_(std::max(0.0, seconds)),
      owner_(owner),
      rawOwner_(owner.get()),
      hasOwner_(owner != nullptr) {}

void DelayedCall::advanceTime(double seconds) {
    if (done_) return;
    if (hasOwner_) {
        auto owner = owner_.lock();
        if (!owner || owner->disposed()) {
            done_ = true;
            return;
        }
    }
    remaining_ -= seconds;
    // The margin absorbs rounding: ten steps of 0.1 taken from 1.0 leave about 1.4e-16, not 0.
    if (remaining_ > 1e-9) return;
    done_ = true;
    // Moved out first: the call may drop the last reference to this object.
    auto fn = std::move(fn_);
    if (fn) fn();
}

}  // namespace plat
