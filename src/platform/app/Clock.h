// A monotonic source of milliseconds, injectable so tests and the harness control time.
#pragma once

namespace plat {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary origin; never goes backwards on its own.
    virtual double nowMs() = 0;
};

}  // namespace plat
