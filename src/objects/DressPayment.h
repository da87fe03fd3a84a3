// What a served dress customer pays at the counter: the dress, the bag, the wait and the shop's upgrades.
#pragma once
#include <array>

class DressPayment {
public:
    static constexpr int kItems = 7;
    static constexpr int kUpgrades = 14;
    // The 21 purchase flags: upItem1..7 then upUpgrade1..14 (true = owned).
    using Flags = std::array<bool, kItems + kUpgrades>;
    // Where upItem n (1..7) and upUpgrade n (1..14) stand among the flags.
    static constexpr int itemFlag(int n) { return n - 1; }
    static constexpr int upgradeFlag(int n) { return kItems + n - 1; }

    static constexpr int kWaitCap = 25;

    // 40 x dress + bag type - min(wait, 25) + (level + 10), plus the upgrade bonuses.
    static int amount(int dressNum, int packType, int waitingTime, int level, const Flags& owned);
};
