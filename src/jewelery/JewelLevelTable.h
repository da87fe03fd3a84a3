// The jewellery shop's level table: seconds, money target and customer gap base per level.
#pragma once

class JewelLevelTable {
public:
    // Seconds on the level clock (level 1: 10, 2: 30, 3 and 4: 50, from 5: 60).
    static int seconds(int level);
    // The money target: base + per level x level, by the row the level falls in.
    static double target(int level);
    // Base frame gap B between arrivals: floor(B + r x 100) frames, r in [0, 1).
    static int arrivalBase(int level);
};
