// The record of one customer of either shop; it outlives the figures that show the customer.
#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "objects/RouteWalker.h"

class items;
class itemjewels;
namespace plat {
class Quad;
class Image;
}

// Held with shared ownership by the customer's slot, by every order that names the customer and by
// the assistant's escort; each new figure of the customer shows the same record. Numbers that a
// manager has not written yet are 0, objects none.
struct CustRecord {
    // Both shops.
    std::string State;           // the state name
    bool walk = false;           // the walking step moves this customer
    bool walkItem1 = false;      // walking left
    bool walkItem2 = false;      // walking right
    bool walkItem3 = false;      // walking up the screen (back view)
    bool walkItem4 = false;      // walking down the screen (front view)
    RouteWalker route;           // destNode (the node walked to next) and pathNode (names still to walk)
    int destPoint = 0;           // route column of the current destination
    int currentNode = 0;         // route row of the node last reached
    int arrayDest = 0;           // route row of the destination; becomes currentNode on arrival
    bool checking = false;       // a route from currentNode to destPoint is to be started
    int seatNum = 0;             // 1..3 dress shop, 1..5 jewellery shop
    int custNum = 0;             // look number 1..6
    int packNum = 0;             // bag asked for / handed over (dress); box taken (jewellery)
    int times = 0;               // frames counted in the current wait
    int timeEnder = 0;           // count of `times` at which the patience runs out
    int timeNum = 0;             // patience stage shown by the icon
    std::shared_ptr<items> iconName; // the speech bubble
    std::shared_ptr<items> custTime; // the patience icon
    bool coolidetype = false;    // a dragged thing touched this customer in the last test
    std::string readingState;    // magazine read (dress); state to return to after coffee (jewellery)

    // Dress shop.
    int nums = 0;                // kind code 4 (customer) once the manager sets it
    int positionNum = 0;         // location code shared with the assistant
    std::vector<int> nodeArr;    // route column and route row of the assistant's spot
    int dressNum = 0;            // dress type asked for now
    int dressTook = 0;           // dress type handed over
    std::vector<int> dressAr;    // own copy of the rack's dress types
    int dressTestNum = 0;        // dresses still to try in a room
    int dressRoomNum = 0;        // room taken: 5, 6, 7 for room 1, 2, 3
    std::shared_ptr<items> dressItem; // the bubble's content
    int waitingTime = 0;         // patience stages gathered while waiting
    int walktimes = 0;           // frame counter of the short timed steps
    int readingTime = 0;         // frames spent reading
    bool reading = false;        // the assistant reached it while it read with an order open

    // Jewellery shop.
    int times1 = 0;              // `times` kept during the coffee
    int jeweltype = 0;           // kind 1..5 of the piece wished
    std::shared_ptr<itemjewels> jewelname;  // the showcase piece wished
    std::shared_ptr<itemjewels> jewelImage; // the wish's picture in the bubble
    std::shared_ptr<itemjewels> jewelItem;  // the piece dropped on the customer
    int totalOrder = 0;          // 2 while a second wish may come, then 1
    int sitPoint = 0;            // index of the chair node in the node list
    std::shared_ptr<plat::Quad> quadName;   // invisible drop zone
    std::shared_ptr<items> cashOnPopup;     // cash icon in the bubble
    std::shared_ptr<plat::Image> packName;  // jewel box shown while seated

    // Entry `index` of nodeArr (0 = route column), or nothing when it is missing.
    std::optional<int> node(std::size_t index) const
    {
        if (index < nodeArr.size())
            return nodeArr[index];
        return std::nullopt;
    }
};
