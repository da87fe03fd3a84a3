// The real monotonic clock: milliseconds since the clock was made.
#pragma once
#include "platform/app/Clock.h"

#include <chrono>

namespace plat {

class SteadyClock : public Clock {
public:
    SteadyClock();
    double nowMs() override;

private:
    std::chrono::steady_clock::time_point origin_;
};

}  // namespace plat
