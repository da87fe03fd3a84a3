// What a customer manager of either shop uses of its floor: the walkers' layer, the nodes and routes,
// the level in play and its clock, the game's random source, the tutorial pointer and the sounds.
#pragma once
#include <string>
#include <vector>

#include "objects/FloorNode.h"

class items;
namespace plat {
class Sprite;
}

class CrowdFloor {
public:
    virtual ~CrowdFloor() = default;

    // The layer the walking figures stand on (depth sorted by the scene).
    virtual plat::Sprite& figureLayer() = 0;

    // The floor nodes and the route table entry from a route row to a route column.
    virtual const NodeList& floorNodes() const = 0;
    virtual const std::string& routeEntry(int row, int column) const = 0;
    // The name of the stopping node of a route column.
    virtual std::string stopName(int column) const { return "T" + std::to_string(column + 1); }

    // The shop's level in play, 1 (the guided one) to 25, and the base frame gap between arrivals
    // on it (from the shop's level table).
    virtual int level() const = 0;
    virtual int arrivalBase() const = 0;
    // The level's time ran out (`reachTimeUp`): nobody comes in any more.
    virtual bool timeIsUp() const = 0;

    // The scene's shuffle and a draw in [0, 1) from the game's one random source.
    virtual void shuffle(std::vector<int>& deck) = 0;
    virtual double random01() = 0;

    // The level-1 pointer (none on other levels).
    virtual items* tutorialArrow() = 0;
    virtual void playSound(const std::string& name) = 0;
};
