// The jewellery shop's node builder: its eleven floor nodes and the six route rows of its walkway.
#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "objects/FloorNode.h"
#include "objects/RouteTable.h"
#include "platform/display/Sprite.h"

class tiles;

class tileNodesJewel : public plat::Sprite {
public:
    // One floor node in design units.
    struct Spot {
        const char* name;
        float x, y;
    };

    // On joining the display tree `arraySpriteArr1` takes the six route rows (T1Array..T6Array);
    // `tileProcess` appends to `tileSprite1`.
    tileNodesJewel(std::vector<RouteTable::Row>& arraySpriteArr1, NodeList& tileSprite1);

    void tileInit();
    // Creates the node of that name at the device position of the design point, and its marker.
    void tileProcess(const std::string& name, double x, double y);

    // The eleven nodes in list order: T1..T6 on the walkway, then the chair nodes of seats 1..5.
    static std::span<const Spot> floorNodes();
    // The walkway's route table: stops T1..T6, route column k-1 is Tk.
    static const RouteTable& table();

    const std::vector<std::shared_ptr<tiles>>& markers() const { return markers_; }
    static constexpr float kMarkerSize = 10;

private:
    std::vector<RouteTable::Row>& arraySpriteArr1_;
    NodeList& tileSprite1_;
    std::vector<std::shared_ptr<tiles>> markers_;
};
