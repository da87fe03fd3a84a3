// A clock that only moves when told to: for tests and the headless harness.
#pragma once
#include "platform/app/Clock.h"

namespace plat {

class FakeClock : public Clock {
public:
    explicit FakeClock(double startMs = 0.0) : now_(startMs) {}
    double nowMs() override { return now_; }
    // Moves forward by ms; a negative step is ignored so the clock stays monotonic.
    void advance(double ms);
    // Jumps to ms, only forward.
    void set(double ms);

private:
    double now_;
};

}  // namespace plat
