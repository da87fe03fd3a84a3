// The jewellery shop's upgrade table: one page of showcase variants and furniture.
#pragma once
#include "screens/ShopTable.h"

class JewelShopTable {
public:
    // The number of the shop's one page (the dress shop's pages are 1 and 2).
    static constexpr int kPage = 9;

    // Slot n: pricejewel n, jewelupItem n, bought with jewelscore.
    static const ShopTable& table();
};
