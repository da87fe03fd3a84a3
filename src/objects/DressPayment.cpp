/*
 * Adds a capped-wait base price to flat bonuses for owned purchases, keeping no state between
 * calls.
 */
#include "objects/DressPayment.h"

#include <algorithm>

namespace {

bool upgrade(const DressPayment::Flags& f, int n) { return f[DressPayment::upgradeFlag(n)]; }

int bonuses(const DressPayment::Flags& owned) {
    int total = 0;
    // Items and upgrades count alike towards these ten.
    if (std::count(owned.begin(), owned.end(), true) >= 10) total += 50;
    for (int n = 1; n <= 12; ++n)
        if (upgrade(owned, n)) total += 4;
    if (upgrade(owned, 13)) total += 10;
    if (upgrade(owned, 14)) total += 10 + 10;
    return total;
}

}  // namespace

int DressPayment::amount(int dressNum, int packType, int waitingTime, int level, const Flags& owned) {
    const int wait = std::min(waitingTime, kWaitCap);
    // Dress 2, bag type 6, wait 30 and level 3 give 80 + 6 - 25 + 13 = 74.
    const int base = 40 * dressNum + packType - wait + (level + 10);
    return base + bonuses(owned);
}
