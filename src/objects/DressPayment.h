// What a served dress customer pays at the counter: the dress, the bag, the wait and the shop's upgrades.
#pragma once
#include <array>

class DressPayment {
public:
    // The 21 purchase flags: upItem1..7 then upUpgrade1..14 (true = owned).
    using Flags = std::array<bool, 21>;

    static constexpr int kWaitCap = 25;

    // 40 x dress + bag type - min(wait, 25) + (level + 10), plus the upgrade bonuses.
    static int amount(int dressNum, int packType, int waitingTime, int level, const Flags& owned);
    // The same with the flags of the shared game state.
    static int amount(int dressNum, int packType, int waitingTime, int level);
    // The purchase flags as the shared game state holds them now.
    static Flags ownedFlags();
};
