// The record of one dress customer: the shared part, her state and the dress shop's own fields.
#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "objects/CustRecord.h"
#include "objects/DressState.h"

struct DressCust : CustRecord {
    DressState State = DressState::None;
    int readingState = 0;              // the magazine (1 or 2) she reads, 0 when she reads none
    int nums = 0;                      // kind code 4 (customer) once the manager sets it
    int positionNum = 0;               // location code shared with the assistant
    std::vector<int> nodeArr;          // route column and route row of the assistant's spot
    int dressNum = 0;                  // dress type asked for now
    int dressTook = 0;                 // dress type handed over
    std::vector<int> dressAr;          // own copy of the rack's dress types
    int dressTestNum = 0;              // dresses still to try in a room
    int dressRoomNum = 0;              // room taken: 5, 6, 7 for room 1, 2, 3
    std::shared_ptr<items> dressItem;  // the bubble's content
    int waitingTime = 0;               // patience stages gathered while waiting
    int walktimes = 0;                 // frame counter of the short timed steps
    int readingTime = 0;               // frames spent reading
    bool reading = false;              // the assistant reached it while it read with an order open

    // Entry `index` of nodeArr (0 = route column), or nothing when it is missing.
    std::optional<int> node(std::size_t index) const {
        if (index < nodeArr.size()) return nodeArr[index];
        return std::nullopt;
    }
};
