/*
 * Describes the jewellery shop's single page of 28 items as constant data: the slots feed the
 * page, the page feeds the table, and table() hands that out.
 */
#include "jewelery/JewelShopTable.h"

#include "utils/GameVars.h"

namespace {

// One name for the page, so that the slots and the page entry cannot drift apart.
constexpr int P = JewelShopTable::kPage;

// Items 1 to 23 show the ornament variant they add to the showcase, 24 to 28 the furniture.
constexpr ShopTable::Slot kItems[] = {
    {P, 1, "rings_0004", nullptr, {}, 0},    {P, 2, "rings_0005", nullptr, {}, 0},
    {P, 3, "rings_0006", nullptr, {}, 0},    {P, 4, "rings_0007", nullptr, {}, 0},
    {P, 5, "rings_0008", nullptr, {}, 0},    {P, 6, "rings_0009", nullptr, {}, 0},
    {P, 7, "earring_0005", nullptr, {}, 0},  {P, 8, "earring_0006", nullptr, {}, 0},
    {P, 9, "earring_0007", nullptr, {}, 0},  {P, 10, "earring_0008", nullptr, {}, 0},
    {P, 11, "pendant_0005", nullptr, {}, 0}, {P, 12, "pendant_0006", nullptr, {}, 0},
    {P, 13, "pendant_0007", nullptr, {}, 0}, {P, 14, "pendant_0008", nullptr, {}, 0},
    {P, 15, "bangle_0004", nullptr, {}, 0},  {P, 16, "bangle_0005", nullptr, {}, 0},
    {P, 17, "bangle_0006", nullptr, {}, 0},  {P, 18, "necklaces_7", nullptr, {}, 0},
    {P, 19, "necklaces_8", nullptr, {}, 0},  {P, 20, "necklaces_9", nullptr, {}, 0},
    {P, 21, "necklaces_10", nullptr, {}, 0}, {P, 22, "necklaces_11", nullptr, {}, 0},
    {P, 23, "necklaces_12", nullptr, {}, 0}, {P, 24, "jewelmat", nullptr, {}, 0},
    {P, 25, "jewellight", nullptr, {}, 0},   {P, 26, "jewelchair_2", nullptr, {}, 0},
    {P, 27, "jewelac", nullptr, {}, 0},      {P, 28, "jewelcoffemaker_001", nullptr, {}, 0},
};

// Price name and flag are given once for the whole page, and the slots differ by their number. The
// money is held as the address of jewelscore, so whoever reads through it gets the current amount,
// not a copy.
constexpr ShopTable::Page kPages[] = {
    {.page = P,
     .slots = kItems,
     .price = "pricejewel",
     .flag = GameVars::Purchase::JewelUpItem,
     .money = &GameVars::jewelscore},
};

constexpr ShopTable kTable{kPages};

}  // namespace

// The table has static storage, so the reference stays valid for the whole run.
const ShopTable& JewelShopTable::table() { return kTable; }
