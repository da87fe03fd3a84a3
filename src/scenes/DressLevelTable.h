// The dress shop's level table: seconds, money target and customer gap base per level.
#pragma once

class DressLevelTable {
public:
    // Seconds on the level clock (level 1: 10, no effect; from 11: 3 x level + 100, at most 180).
    static int seconds(int level);
    // The money target; from level 11 on it grows faster once the second upgrade page was left.
    static int target(int level, bool newUpgrade);
    // Base frame gap B between arrivals: floor(B + r x 100) frames, r in [0, 1).
    static int arrivalBase(int level);
    // Room 3 and its hangers are in use from this level on.
    static constexpr int kRoom3Level = 6;
};
