// The game's one random source: a single engine, seeded at random in the game and fixed in tests.
#pragma once
#include <cstdint>
#include <random>

namespace plat {

class Random {
public:
    Random();  // seeded from the system's entropy
    explicit Random(uint64_t seed);

    std::mt19937& engine() { return engine_; }
    // A whole number in lo..hiInclusive; the bounds may come in either order.
    int nextInt(int lo, int hiInclusive);
    // A number in [0, 1).
    double next01();
    void seed(uint64_t value);

private:
    std::mt19937 engine_;
};

}  // namespace plat
