// The part of a customer's record that both shops share; it outlives the figures that show her.
#pragma once
#include <memory>

#include "objects/Facing.h"
#include "objects/RouteWalker.h"

class items;

// Held with shared ownership by the customer's slot (and, in the dress shop, by every order that
// names the customer and by the assistant's escort); each new figure of the customer shows the
// same record. Numbers that a manager has not written yet are 0, objects none. Each shop's record
// adds its state and its own fields (DressCust, JewelCust).
struct CustRecord {
    virtual ~CustRecord() = default;

    bool walk = false;                // the walking step moves this customer
    Facing facing = Facing::None;     // the way she walks
    RouteWalker route;                // destNode (the node walked to next) and pathNode (names still to walk)
    int destPoint = 0;                // route column of the current destination
    int currentNode = 0;              // route row of the node last reached
    int arrayDest = 0;                // route row of the destination; becomes currentNode on arrival
    bool checking = false;            // a route from currentNode to destPoint is to be started
    int seatNum = 0;                  // 1..3 dress shop, 1..5 jewellery shop
    int custNum = 0;                  // look number 1..6
    int packNum = 0;                  // bag asked for / handed over (dress); box taken (jewellery)
    int times = 0;                    // frames counted in the current wait
    int timeEnder = 0;                // count of `times` at which the patience runs out
    int timeNum = 0;                  // patience stage shown by the icon
    std::shared_ptr<items> iconName;  // the speech bubble
    std::shared_ptr<items> custTime;  // the patience icon
    bool coolidetype = false;         // a dragged thing touched this customer in the last test
};
