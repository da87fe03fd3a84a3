// The dress shop's node builder: owns the route table and turns node names and design points into floor nodes.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "objects/FloorNode.h"
#include "objects/RouteTable.h"
#include "platform/display/Sprite.h"

class tiles;

class tilenodes : public plat::Sprite {
public:
    // Fills the given lists: on joining the display tree `arraySpriteArr` takes the 27 route rows
    // (row k-1 holds the routes from Tk); `tileProcess` appends F nodes to `dressSprite`, others to
    // `tileSprite`.
    tilenodes(std::vector<RouteTable::Row>& arraySpriteArr, NodeList& dressSprite, NodeList& tileSprite);

    // Creates the node of that name at the device position of the design point, and its marker.
    void tileProcess(const std::string& name, double x, double y);
    // Creates every node of the dress floor in order: F1..F6, T1..T27, then the D nodes.
    void createDressNodes();

    const RouteTable& table() const { return RouteTable::dressShop(); }
    // The markers made so far (kept, never shown).
    const std::vector<std::shared_ptr<tiles>>& markers() const { return markers_; }

    static constexpr float kMarkerSize = 10;

private:
    std::vector<RouteTable::Row>& arraySpriteArr_;
    NodeList& dressSprite_;
    NodeList& tileSprite_;
    std::vector<std::shared_ptr<tiles>> markers_;
};
