/*
 * Finds a slot's page and, through it, the price, money and purchase flag that belong to the slot.
 * The table keeps no purchase state itself: flags and choices live in GameVars and the money
 * behind the page's pointer, which is why const methods can change them.
 */
#include "screens/ShopTable.h"

const ShopTable::Page* ShopTable::pageOf(int page) const {
    for (const Page& p : pages_)
        if (p.page == page) return &p;
    return nullptr;
}

const ShopTable::Page& ShopTable::pageOf(const Slot& s) const {
    const Page* p = pageOf(s.page);
    // An unknown page falls back to the first one, so `pages_` must not be empty.
    return p ? *p : pages_.front();
}

std::span<const ShopTable::Slot> ShopTable::page(int page) const {
    const Page* p = pageOf(page);
    return p ? p->slots : std::span<const Slot>();
}

double ShopTable::price(const Slot& s) const { return GameVars::priceOf(pageOf(s).price, s.number).value_or(0); }

double& ShopTable::money(const Slot& s) const { return *pageOf(s).money; }

bool& ShopTable::flag(const Slot& s) const { return GameVars::flag(pageOf(s).flag, s.number); }

bool ShopTable::bought(const Slot& s) const { return flag(s); }

bool ShopTable::owned(int page, int number) const {
    if (page == 0) return true;
    for (const Slot& s : this->page(page))
        if (s.number == number) return bought(s);
    return false;
}

bool ShopTable::affordable(const Slot& s) const { return !bought(s) && price(s) <= money(s); }

bool ShopTable::buy(const Slot& s) const {
    // With a price of 400 and 400 in money the purchase goes through and leaves 0; a second call
    // stops here because the flag is set.
    if (!affordable(s)) return false;
    money(s) -= price(s);
    flag(s) = true;
    if (s.choice) GameVars::choice(*s.choice) = s.choiceValue;
    return true;
}
