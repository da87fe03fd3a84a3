/*
 * A step or target that isn't ahead of the current time is dropped, never an error.
 */
#include "platform/app/FakeClock.h"

namespace plat {

void FakeClock::advance(double ms) {
    if (ms > 0.0) now_ += ms;
}

void FakeClock::set(double ms) {
    if (ms > now_) now_ = ms;
}

}  // namespace plat
