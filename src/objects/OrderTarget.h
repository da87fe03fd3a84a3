// One order of the assistant's queue: where she goes and the tapped thing, a floor prop or a
// customer's record.
#pragma once
#include <memory>

#include "objects/DressCust.h"
#include "objects/items.h"

struct OrderTarget {
    std::shared_ptr<items> prop;      // a rack dress, a dressing room, the counter or a bag
    std::shared_ptr<DressCust> cust;  // a customer (it stays named after a change of figure)

    OrderTarget() = default;
    OrderTarget(std::shared_ptr<items> p) : prop(std::move(p)) {}
    OrderTarget(std::shared_ptr<DressCust> c) : cust(std::move(c)) {}

    // The kind code: 1 rack dress, 2 room, 3 counter, 4 customer, 6/7/8 bag; 0 for nothing.
    int kind() const { return prop ? prop->nums : cust ? cust->nums : 0; }
    bool operator==(const OrderTarget&) const = default;
};

struct Order {
    int column = 0;  // route column of the destination
    int row = 0;     // route row of the destination
    OrderTarget target;
};
