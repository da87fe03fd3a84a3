// One slot of a customer manager's list: the customer's record and its current figure, or empty.
#pragma once
#include <memory>

#include "objects/CustRecord.h"
#include "objects/custAdding.h"

struct CustSlot {
    std::shared_ptr<CustRecord> rec;    // the customer; stays with orders after it leaves
    std::shared_ptr<custAdding> figure; // the figure showing it now

    bool empty() const { return !rec; }
    void clear()
    {
        rec.reset();
        figure.reset();
    }
};
