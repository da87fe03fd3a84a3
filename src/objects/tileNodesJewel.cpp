/*
 * Supplies the jewellery floor's walking data: named spots in design units and a table of routes
 * between the T stops. Routes are copied to the caller's rows when this object is added to the
 * display, while nodes are appended one by one through tileProcess.
 */
#include "objects/tileNodesJewel.h"

#include "AssetsManager.h"
#include "objects/tiles.h"
#include "platform/display/EventType.h"

namespace {

const tileNodesJewel::Spot kNodes[] = {
    {"T1", 220, 130}, {"T2", 220, 150}, {"T3", 208, 150}, {"T4", 130, 150}, {"T5", 275, 150}, {"T6", 350, 150},
    {"D4", 100, 180}, {"D3", 175, 180}, {"D2", 250, 180}, {"D5", 320, 180}, {"D6", 395, 180},
};

// Cells that are not the destination's name alone: from the door everything goes through T2,
// from a walkway stop the door is reached through T2.
const RouteEntry kRoutes[] = {
    {"T1", "T3", "T2:T3"}, {"T1", "T4", "T2:T4"}, {"T1", "T5", "T2:T5"}, {"T1", "T6", "T2:T6"},
    {"T2", "T3", "T2:T3"}, {"T2", "T4", "T2:T4"}, {"T2", "T5", "T2:T5"}, {"T2", "T6", "T2:T6"},
    {"T3", "T1", "T2:T1"}, {"T4", "T1", "T2:T1"}, {"T5", "T1", "T2:T1"}, {"T6", "T1", "T2:T1"},
};

}  // namespace

// Both vectors are kept by reference and must outlive this object; the rows are not filled until
// the Added event.
tileNodesJewel::tileNodesJewel(std::vector<RouteTable::Row>& arraySpriteArr1, NodeList& tileSprite1)
    : arraySpriteArr1_(arraySpriteArr1), tileSprite1_(tileSprite1) {
    addEventListener(plat::EventType::Added, [this](plat::Event&) { tileInit(); });
}

void tileNodesJewel::tileInit() { arraySpriteArr1_ = table().rows(); }

void tileNodesJewel::tileProcess(const std::string& name, double x, double y) {
    FloorNode node{name, static_cast<float>(AssetsManager::convertWidth(x)),
                   static_cast<float>(AssetsManager::convertHeight(y))};
    markers_.push_back(std::make_shared<tiles>(this, node.x, node.y, kMarkerSize, kMarkerSize));
    // Moved last, since the marker above still reads the node's coordinates.
    tileSprite1_.push_back(std::move(node));
}

std::span<const tileNodesJewel::Spot> tileNodesJewel::floorNodes() { return kNodes; }

const RouteTable& tileNodesJewel::table() {
    // Built on the first call and shared afterwards. T3 to T4 has no special entry and goes
    // straight there, while T1 to T4 passes T2.
    static const RouteTable t({"T1", "T2", "T3", "T4", "T5", "T6"}, kRoutes);
    return t;
}
