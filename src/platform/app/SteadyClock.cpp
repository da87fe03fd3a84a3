/*
 * Readings are fractional milliseconds counted from construction, so two instances made at
 * different moments don't share an origin.
 */
#include "platform/app/SteadyClock.h"

namespace plat {

SteadyClock::SteadyClock() : origin_(std::chrono::steady_clock::now()) {}

double SteadyClock::nowMs() {
    const auto elapsed = std::chrono::steady_clock::now() - origin_;
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

}  // namespace plat
