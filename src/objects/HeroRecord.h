// The assistant's service state; it outlives the figures that show it.
#pragma once
#include <memory>

struct DressCust;

// Held by the assistant and shown by each of its figures: a new figure shows the same record, so
// nothing is copied when the look changes.
struct HeroRecord {
    std::shared_ptr<DressCust> custAds;  // the customer escorted by the current order
    int positionNum = 1;                 // location code (1 counter, 2-7 stands, 8-10 seats, 11-13 rooms)
    bool tookDress = false;              // carrying a dress to a room
    int dressNum = 0;                    // dress type in hand, 0 for none
    bool customerReached = false;        // the escorted customer has arrived
};
