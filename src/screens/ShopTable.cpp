#include "screens/ShopTable.h"

#include "utils/GameVars.h"

namespace {

using D = GameVars::Decoration;

constexpr ShopTable::Slot kPage1[] = {
    {1, 1, "light", nullptr, {}, 0},
    {1, 2, "mat_small", nullptr, D::MatSmall, 1},
    {1, 3, "flowerstand", nullptr, D::Flower, 1},
    {1, 4, "mat_big", nullptr, D::MatBig, 1},
    {1, 5, "ac", nullptr, {}, 0},
    {1, 6, "pack_0002", nullptr, D::Bag2, 1},
    {1, 7, "pack_0003", nullptr, D::Bag3, 1},
};

constexpr ShopTable::Slot kPage2[] = {
    {2, 1, "stand", "magzine_0001", {}, 0},
    {2, 2, "stand", "magzine_0002", {}, 0},
    {2, 3, "mat_small1", nullptr, D::MatSmall, 2},
    {2, 4, "mat_big1", nullptr, D::MatBig, 2},
    {2, 5, "flower1", nullptr, D::Flower, 2},
    {2, 6, "pack1_0001", nullptr, D::Bag1, 2},
    {2, 7, "pack1_0002", nullptr, D::Bag2, 2},
    {2, 8, "pack1_0003", nullptr, D::Bag3, 2},
    {2, 9, "receptiontable", nullptr, {}, 0},
    {2, 10, "blinds", nullptr, {}, 0},
    {2, 11, "chair1", nullptr, {}, 0},
    {2, 12, "wallpaper", nullptr, {}, 0},
    {2, 13, "curtain1_0001", "hanger1", {}, 0},
    {2, 14, "floor1", nullptr, {}, 0},
};

// Items 1 to 23 show the ornament variant they add to the showcase, 24 to 28 the furniture.
constexpr ShopTable::Slot kJewels[] = {
    {ShopTable::kJewelPage, 1, "rings_0004", nullptr, {}, 0},
    {ShopTable::kJewelPage, 2, "rings_0005", nullptr, {}, 0},
    {ShopTable::kJewelPage, 3, "rings_0006", nullptr, {}, 0},
    {ShopTable::kJewelPage, 4, "rings_0007", nullptr, {}, 0},
    {ShopTable::kJewelPage, 5, "rings_0008", nullptr, {}, 0},
    {ShopTable::kJewelPage, 6, "rings_0009", nullptr, {}, 0},
    {ShopTable::kJewelPage, 7, "earring_0005", nullptr, {}, 0},
    {ShopTable::kJewelPage, 8, "earring_0006", nullptr, {}, 0},
    {ShopTable::kJewelPage, 9, "earring_0007", nullptr, {}, 0},
    {ShopTable::kJewelPage, 10, "earring_0008", nullptr, {}, 0},
    {ShopTable::kJewelPage, 11, "pendant_0005", nullptr, {}, 0},
    {ShopTable::kJewelPage, 12, "pendant_0006", nullptr, {}, 0},
    {ShopTable::kJewelPage, 13, "pendant_0007", nullptr, {}, 0},
    {ShopTable::kJewelPage, 14, "pendant_0008", nullptr, {}, 0},
    {ShopTable::kJewelPage, 15, "bangle_0004", nullptr, {}, 0},
    {ShopTable::kJewelPage, 16, "bangle_0005", nullptr, {}, 0},
    {ShopTable::kJewelPage, 17, "bangle_0006", nullptr, {}, 0},
    {ShopTable::kJewelPage, 18, "necklaces_7", nullptr, {}, 0},
    {ShopTable::kJewelPage, 19, "necklaces_8", nullptr, {}, 0},
    {ShopTable::kJewelPage, 20, "necklaces_9", nullptr, {}, 0},
    {ShopTable::kJewelPage, 21, "necklaces_10", nullptr, {}, 0},
    {ShopTable::kJewelPage, 22, "necklaces_11", nullptr, {}, 0},
    {ShopTable::kJewelPage, 23, "necklaces_12", nullptr, {}, 0},
    {ShopTable::kJewelPage, 24, "jewelmat", nullptr, {}, 0},
    {ShopTable::kJewelPage, 25, "jewellight", nullptr, {}, 0},
    {ShopTable::kJewelPage, 26, "jewelchair_2", nullptr, {}, 0},
    {ShopTable::kJewelPage, 27, "jewelac", nullptr, {}, 0},
    {ShopTable::kJewelPage, 28, "jewelcoffemaker_001", nullptr, {}, 0},
};

// The price table, the flag family and the money of each page.
struct Family {
    int page;
    const char* price;
    GameVars::Purchase flag;
    double* money;
};
const Family kFamilies[] = {
    {1, "price", GameVars::Purchase::UpItem, &GameVars::score},
    {2, "upprice", GameVars::Purchase::UpUpgrade, &GameVars::score},
    {ShopTable::kJewelPage, "pricejewel", GameVars::Purchase::JewelUpItem, &GameVars::jewelscore},
};
const Family& familyOf(const ShopTable::Slot& s) {
    for (const Family& f : kFamilies)
        if (f.page == s.page) return f;
    return kFamilies[0];
}

constexpr ShopTable::Pair kPairs[] = {
    {D::MatSmall, "mat_small", 1, 2, "mat_small1", 2, 3}, {D::MatBig, "mat_big", 1, 4, "mat_big1", 2, 4},
    {D::Flower, "flowerstand", 1, 3, "flower1", 2, 5},    {D::Bag1, "pack_0001", 0, 0, "pack1_0001", 2, 6},
    {D::Bag2, "pack_0002", 1, 6, "pack1_0002", 2, 7},     {D::Bag3, "pack_0003", 1, 7, "pack1_0003", 2, 8},
};

}  // namespace

std::span<const ShopTable::Slot> ShopTable::page(int page) {
    if (page == 1) return kPage1;
    if (page == 2) return kPage2;
    if (page == kJewelPage) return kJewels;
    return {};
}

std::span<const ShopTable::Pair> ShopTable::pairs() { return kPairs; }

double ShopTable::price(const Slot& s) { return GameVars::priceOf(familyOf(s).price, s.number).value_or(0); }

double& ShopTable::money(const Slot& s) { return *familyOf(s).money; }

bool& ShopTable::flag(const Slot& s) { return GameVars::flag(familyOf(s).flag, s.number); }

bool ShopTable::bought(const Slot& s) { return flag(s); }

bool ShopTable::owned(int page, int number) {
    if (page == 0) return true;
    for (const Slot& s : ShopTable::page(page))
        if (s.number == number) return bought(s);
    return false;
}

bool ShopTable::affordable(const Slot& s) { return !bought(s) && price(s) <= money(s); }

bool ShopTable::buy(const Slot& s) {
    if (!affordable(s)) return false;
    money(s) -= price(s);
    flag(s) = true;
    if (s.choice) GameVars::choice(*s.choice) = s.choiceValue;
    return true;
}
