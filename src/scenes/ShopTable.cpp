/*
 * Holds the two shop pages as constant rows and applies the rules of buying to them. A row's page
 * and number lead to its price and its bought flag in GameVars, so purchases live in that shared
 * state and not in the table. buy checks, pays and sets the flag, and for a row with a choice name
 * also puts the new variant in use.
 */
#include "scenes/ShopTable.h"

#include "utils/GameVars.h"

namespace {

// The numbers run from 1 in row order. The last two fields are the choice to set on buying and its
// value; a null name sets none.
constexpr ShopTable::Slot kPage1[] = {
    {1, 1, "light", nullptr, nullptr, 0},
    {1, 2, "mat_small", nullptr, "forMatSmall", 1},
    {1, 3, "flowerstand", nullptr, "forFlower", 1},
    {1, 4, "mat_big", nullptr, "forMatBig", 1},
    {1, 5, "ac", nullptr, nullptr, 0},
    {1, 6, "pack_0002", nullptr, "forBag2", 1},
    {1, 7, "pack_0003", nullptr, "forBag3", 1},
};

constexpr ShopTable::Slot kPage2[] = {
    {2, 1, "stand", "magzine_0001", nullptr, 0},
    {2, 2, "stand", "magzine_0002", nullptr, 0},
    {2, 3, "mat_small1", nullptr, "forMatSmall", 2},
    {2, 4, "mat_big1", nullptr, "forMatBig", 2},
    {2, 5, "flower1", nullptr, "forFlower", 2},
    {2, 6, "pack1_0001", nullptr, "forBag1", 2},
    {2, 7, "pack1_0002", nullptr, "forBag2", 2},
    {2, 8, "pack1_0003", nullptr, "forBag3", 2},
    {2, 9, "receptiontable", nullptr, nullptr, 0},
    {2, 10, "blinds", nullptr, nullptr, 0},
    {2, 11, "chair1", nullptr, nullptr, 0},
    {2, 12, "wallpaper", nullptr, nullptr, 0},
    {2, 13, "curtain1_0001", "hanger1", nullptr, 0},
    {2, 14, "floor1", nullptr, nullptr, 0},
};

// Sets the two variants of a choice side by side, each with picture, page and number; these must
// match the rows above. Page 0 marks a variant that needs no purchase, as owned(0, 0) is true.
constexpr ShopTable::Pair kPairs[] = {
    {"forMatSmall", "mat_small", 1, 2, "mat_small1", 2, 3},
    {"forMatBig", "mat_big", 1, 4, "mat_big1", 2, 4},
    {"forFlower", "flowerstand", 1, 3, "flower1", 2, 5},
    {"forBag1", "pack_0001", 0, 0, "pack1_0001", 2, 6},
    {"forBag2", "pack_0002", 1, 6, "pack1_0002", 2, 7},
    {"forBag3", "pack_0003", 1, 7, "pack1_0003", 2, 8},
};

} // namespace

std::span<const ShopTable::Slot> ShopTable::page(int page) {
    if (page == 1) return kPage1;
    if (page == 2) return kPage2;
    // An unknown page, such as the shop's 3, gives an empty span, so loops over it do nothing.
    return {};
}

std::span<const ShopTable::Pair> ShopTable::pairs() { return kPairs; }

double ShopTable::price(const Slot& s) {
    return GameVars::priceOf(s.page == 1 ? "price" : "upprice", s.number).value_or(0);
}

std::string& ShopTable::flag(const Slot& s) {
    // The pointer is used unchecked, so a row must have a flag in GameVars. The reference lets buy
    // write through it.
    return *GameVars::flag(s.page == 1 ? "upItem" : "upUpgrade", s.number);
}

bool ShopTable::bought(const Slot& s) { return flag(s) == "true"; }

bool ShopTable::owned(int page, int number) {
    if (page == 0) return true;
    for (const Slot& s : ShopTable::page(page))
        if (s.number == number) return bought(s);
    return false;
}

// A price equal to the cash is enough: 50 buys an item at 50 and leaves 0.
bool ShopTable::affordable(const Slot& s) { return !bought(s) && price(s) <= GameVars::score; }

bool ShopTable::buy(const Slot& s) {
    // Also refuses what is already bought, so a repeated tap is not charged twice.
    if (!affordable(s)) return false;
    GameVars::score -= price(s);
    flag(s) = "true";
    // Buying page 2 number 3 sets forMatSmall to 2, so the new mat is chosen without a visit to
    // the chooser.
    if (s.choice) *GameVars::choice(s.choice) = s.choiceValue;
    return true;
}
