/*
 * One engine feeds both kinds of draw, so a fixed seed repeats a run only if the calls come in the
 * same order.
 */
#include "platform/app/Random.h"

#include <cmath>
#include <utility>

namespace plat {

Random::Random() {
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    engine_.seed(seq);
}

Random::Random(uint64_t value) { seed(value); }

void Random::seed(uint64_t value) {
    // Both halves go in, so seeds differing only in their high 32 bits still differ.
    std::seed_seq seq{static_cast<uint32_t>(value), static_cast<uint32_t>(value >> 32)};
    engine_.seed(seq);
}

int Random::nextInt(int lo, int hiInclusive) {
    // uniform_int_distribution requires lo <= hi.
    if (hiInclusive < lo) std::swap(lo, hiInclusive);
    return std::uniform_int_distribution<int>(lo, hiInclusive)(engine_);
}

double Random::next01() {
    // Some standard libraries can round up to exactly 1; keep the interval half-open.
    const double value = std::generate_canonical<double, 53>(engine_);
    return value < 1.0 ? value : std::nextafter(1.0, 0.0);
}

}  // namespace plat
