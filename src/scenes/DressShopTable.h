// The dress shop's upgrade table (page 1 the items, page 2 the upgrades) and the decoration pairs of its chooser.
#pragma once
#include <span>

#include "screens/ShopTable.h"
#include "utils/GameVars.h"

class DressShopTable {
public:
    // One decoration pair of the chooser: its choice field and both looks with the slot that
    // owns each (page 0 = owned without a purchase).
    struct Pair {
        GameVars::Decoration choice;
        const char* basicPicture;
        int basicPage, basicNumber;
        const char* upgradedPicture;
        int upgradedPage, upgradedNumber;
    };

    // Page 1: price n, upItem n; page 2: upprice n, upUpgrade n; both bought with score.
    static const ShopTable& table();
    static std::span<const Pair> pairs();
};
