// An upgrade shop's table: its pages of buyable slots, what each costs and what buying one does.
#pragma once
#include <optional>
#include <span>

#include "utils/GameVars.h"

class ShopTable {
public:
    // One buyable slot: slot `number` of page `page` costs price `number` of its page's price
    // table and sets flag `number` of its page's purchase family.
    struct Slot {
        int page;
        int number;
        const char* picture;
        const char* overlay;                         // drawn over the picture, or nullptr
        std::optional<GameVars::Decoration> choice;  // the decoration choice a purchase selects, if any
        double choiceValue;                          // 1 basic look, 2 upgraded look
    };
    // One page: its slots, the price table and purchase family their numbers index, and the
    // money that buys them.
    struct Page {
        int page;
        std::span<const Slot> slots;
        const char* price;
        GameVars::Purchase flag;
        double* money;
    };

    // `pages` must outlive the table (the shops' tables are constants).
    constexpr explicit ShopTable(std::span<const Page> pages) : pages_(pages) {}

    // The slots of a page (none for a page the shop does not have).
    std::span<const Slot> page(int page) const;

    double price(const Slot& s) const;
    // The money that buys a slot.
    double& money(const Slot& s) const;
    // The purchase flag of a slot (true = bought).
    bool& flag(const Slot& s) const;
    bool bought(const Slot& s) const;
    // Whether slot `number` of page `page` is bought; page 0 stands for what is owned without a purchase.
    bool owned(int page, int number) const;
    // A slot can be bought now: not yet bought and no dearer than the money.
    bool affordable(const Slot& s) const;
    // Buys the slot when it can be bought: money, flag and choice. True when it was bought.
    bool buy(const Slot& s) const;

private:
    const Page* pageOf(int page) const;
    const Page& pageOf(const Slot& s) const;

    std::span<const Page> pages_;
};
