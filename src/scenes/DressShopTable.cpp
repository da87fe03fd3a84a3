/*
 * Holds the goods of both shop pages and the six pairs built from them as constant data. A slot
 * that belongs to a decoration names its choice field and the look it stands for, 1 or 2; the
 * others carry an empty choice and 0.
 */
#include "scenes/DressShopTable.h"

namespace {

using D = GameVars::Decoration;
using Slot = ShopTable::Slot;

constexpr Slot kPage1[] = {
    {1, 1, "light", nullptr, {}, 0},
    {1, 2, "mat_small", nullptr, D::MatSmall, 1},
    {1, 3, "flowerstand", nullptr, D::Flower, 1},
    {1, 4, "mat_big", nullptr, D::MatBig, 1},
    {1, 5, "ac", nullptr, {}, 0},
    {1, 6, "pack_0002", nullptr, D::Bag2, 1},
    {1, 7, "pack_0003", nullptr, D::Bag3, 1},
};

constexpr Slot kPage2[] = {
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

// Both pages take their money from the same field, but each has its own price name and purchase
// flag.
constexpr ShopTable::Page kPages[] = {
    {.page = 1, .slots = kPage1, .price = "price", .flag = GameVars::Purchase::UpItem, .money = &GameVars::score},
    {.page = 2, .slots = kPage2, .price = "upprice", .flag = GameVars::Purchase::UpUpgrade, .money = &GameVars::score},
};

constexpr ShopTable kTable{kPages};

// The page and slot numbers must match the tables above: Flower is slot 3 of page 1 and slot 5 of
// page 2. Bag1 has no slot on page 1, hence its 0, 0. DecorChooser lays the pairs out in this
// order, three to a block.
constexpr DressShopTable::Pair kPairs[] = {
    {D::MatSmall, "mat_small", 1, 2, "mat_small1", 2, 3}, {D::MatBig, "mat_big", 1, 4, "mat_big1", 2, 4},
    {D::Flower, "flowerstand", 1, 3, "flower1", 2, 5},    {D::Bag1, "pack_0001", 0, 0, "pack1_0001", 2, 6},
    {D::Bag2, "pack_0002", 1, 6, "pack1_0002", 2, 7},     {D::Bag3, "pack_0003", 1, 7, "pack1_0003", 2, 8},
};

}  // namespace

const ShopTable& DressShopTable::table() { return kTable; }

std::span<const DressShopTable::Pair> DressShopTable::pairs() { return kPairs; }
