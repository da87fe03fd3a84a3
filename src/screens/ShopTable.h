// The upgrade shops' table: every slot of the dress pages and the jewellery page with its price, flag, picture and effect.
#pragma once
#include <optional>
#include <span>
#include <string>

#include "utils/GameVars.h"

class ShopTable {
public:
    // The jewellery shop's one page.
    static constexpr int kJewelPage = 9;

    // One buyable slot: page 1 holds the dress items (price n, upItem n), page 2 the dress
    // upgrades (upprice n, upUpgrade n), the jewellery page its upgrades (pricejewel n,
    // jewelupItem n, bought with jewelscore). The page and number name every field of the slot.
    struct Slot {
        int page;
        int number;
        const char* picture;
        const char* overlay;                         // drawn over the picture, or nullptr
        std::optional<GameVars::Decoration> choice;  // the decoration choice a purchase selects, if any
        double choiceValue;                          // 1 basic look, 2 upgraded look
    };
    // One decoration pair of the chooser: its choice field and both looks with the slot that
    // owns each (page 0 = owned without a purchase).
    struct Pair {
        GameVars::Decoration choice;
        const char* basicPicture;
        int basicPage, basicNumber;
        const char* upgradedPicture;
        int upgradedPage, upgradedNumber;
    };

    static std::span<const Slot> page(int page);
    static std::span<const Pair> pairs();

    static double price(const Slot& s);
    // The money that buys a slot: score in the dress shop, jewelscore in the jewellery shop.
    static double& money(const Slot& s);
    // The purchase flag of a slot (true = bought).
    static bool& flag(const Slot& s);
    static bool bought(const Slot& s);
    // Whether the look a pair's slot shows is owned.
    static bool owned(int page, int number);
    // A slot can be bought now: not yet bought and no dearer than the money.
    static bool affordable(const Slot& s);
    // Buys the slot when it can be bought: money, flag and choice. True when it was bought.
    static bool buy(const Slot& s);
};
