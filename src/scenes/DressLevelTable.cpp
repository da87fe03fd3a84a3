/*
 * Answers from a fixed table up to level 10 and from formulas after it, with the level first
 * brought into 1 to 25.
 */
#include "scenes/DressLevelTable.h"

#include <algorithm>
#include <array>

namespace {

struct Row {
    int seconds;
    int target;
};

// Levels 1 to 10; from 11 on the rows follow the formulas.
constexpr std::array<Row, 10> kRows = {{
    {10, 25},
    {60, 125},
    {80, 200},
    {80, 280},
    {80, 350},
    {80, 450},
    {100, 550},
    {100, 650},
    {100, 750},
    {100, 900},
}};

// Level 0 becomes 1 and 30 becomes 25, which keeps kRows[level - 1] inside the array.
int clampLevel(int level) { return std::clamp(level, 1, 25); }

}  // namespace

int DressLevelTable::seconds(int level) {
    level = clampLevel(level);
    if (level <= 10) return kRows[level - 1].seconds;
    // Level 11 gives 133 seconds, level 25 gives 175.
    return std::min(3 * level + 100, 180);
}

int DressLevelTable::target(int level, bool newUpgrade) {
    level = clampLevel(level);
    if (level <= 10) return kRows[level - 1].target;
    // At level 11 the target is 1230, or 1450 with newUpgrade.
    return 900 + (newUpgrade ? 50 : 30) * level;
}

int DressLevelTable::arrivalBase(int level) {
    level = clampLevel(level);
    if (level <= 4) return 500;
    if (level <= 7) return 400;
    return 300;
}
