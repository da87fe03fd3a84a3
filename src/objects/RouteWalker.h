// Follows one route-table entry node by node: the walking step shared by every walker of both shops.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "objects/Facing.h"
#include "objects/FloorNode.h"

// What one walking frame did. The steps are reported in the order they were tested: left, right
// (x tests) before up, down (y tests); owners that choose a figure by direction apply them in that order.
struct WalkStep {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    bool reachedWaypoint = false;  // placed on a waypoint; the next name was taken
    std::string nextName;          // that next name (for door rules on given names)
    bool arrived = false;          // placed on the last node: the walker has arrived this frame

    // Calls `turn` with the way of each step, in that order.
    template <class Turn>
    void eachWay(Turn turn) const {
        if (left) turn(Facing::Left);
        if (right) turn(Facing::Right);
        if (up) turn(Facing::Up);
        if (down) turn(Facing::Down);
    }
};

class RouteWalker {
public:
    // The waypoint names still to walk after `destNode`, the next one last.
    std::vector<std::string> pathNode;
    // The node walked to now.
    FloorNode destNode;
    // Whether `destNode` holds a node (false only for a route that named nothing walkable).
    bool hasDest = false;

    // Starts an entry ("D10:D5:T2"): its first name becomes `destNode` and is returned. An entry
    // naming a node that is not in `nodes` is traced and replaced by a straight walk to
    // `destination`; with no usable name at all the walker arrives where it stands.
    std::string start(const std::string& entry, const NodeList& nodes, std::string_view destination);

    // One walking frame with step `s` (device units, used on both axes): step toward `destNode` on
    // each axis whose remaining distance is at least s; once within s on both axes, be placed on the
    // node exactly and take the next name, or arrive.
    WalkStep step(float& x, float& y, float s, const NodeList& nodes);

    static std::vector<std::string> split(const std::string& entry);

private:
    void takeNext(const NodeList& nodes);
};
