// One slot of a customer manager's list: the customer's record and her current figure, or empty.
#pragma once
#include <memory>

#include "objects/custAdding.h"

template <class Record>
struct CustSlot {
    std::shared_ptr<Record> rec;         // the customer; stays with orders after she leaves
    std::shared_ptr<custAdding> figure;  // the figure showing her now

    bool empty() const { return !rec; }
    void clear() {
        rec.reset();
        figure.reset();
    }
};
