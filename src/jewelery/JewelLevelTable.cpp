/*
 * Turns a level into seconds, money target and arrival gap; levels outside 1 to 25 are clamped,
 * not rejected.
 */
#include "jewelery/JewelLevelTable.h"

#include <algorithm>
#include <iterator>

namespace {

// Levels from..to: seconds, and target = base + perLevel x level.
struct Row {
    int from, to, seconds;
    double base, perLevel;
};
// Kept ascending, since the first row whose to reaches the level wins: level 10 has target 1000,
// level 11 has 1330.
constexpr Row kRows[] = {
    {1, 1, 10, 25, 0},  {2, 2, 30, 100, 0},  {3, 3, 50, 200, 0},
    {4, 4, 50, 400, 0}, {5, 10, 60, 0, 100}, {11, 25, 60, 1000, 30},
};

// Clamps the caller's variable, so target() multiplies the clamped level: 30 becomes 25, giving
// 1000 + 30 x 25 = 1750.
const Row& rowOf(int& level) {
    level = std::clamp(level, 1, 25);
    for (const Row& r : kRows)
        if (level <= r.to) return r;
    return kRows[std::size(kRows) - 1];
}

}  // namespace

int JewelLevelTable::seconds(int level) { return rowOf(level).seconds; }

double JewelLevelTable::target(int level) {
    const Row& r = rowOf(level);
    return r.base + r.perLevel * level;
}

int JewelLevelTable::arrivalBase(int level) {
    level = std::clamp(level, 1, 25);
    if (level <= 3) return 200;
    if (level <= 5) return 150;
    return 100;
}
