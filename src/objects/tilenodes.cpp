/*
 * Scales named design points to device units and files them as floor nodes in lists the caller
 * owns, which must outlive this builder.
 */
#include "objects/tilenodes.h"

#include "AssetsManager.h"
#include "objects/DressFloorLayout.h"
#include "objects/tiles.h"
#include "platform/display/EventType.h"

tilenodes::tilenodes(std::vector<RouteTable::Row>& arraySpriteArr, NodeList& dressSprite, NodeList& tileSprite)
    : arraySpriteArr_(arraySpriteArr), dressSprite_(dressSprite), tileSprite_(tileSprite) {
    // The assignment replaces whatever the list held, so entries added earlier are lost.
    addEventListener(plat::EventType::Added, [this](plat::Event&) { arraySpriteArr_ = table().rows(); });
}

void tilenodes::tileProcess(const std::string& name, double x, double y) {
    FloorNode node{name, static_cast<float>(AssetsManager::convertWidth(x)),
                   static_cast<float>(AssetsManager::convertHeight(y))};
    markers_.push_back(std::make_shared<tiles>(this, node.x, node.y, kMarkerSize, kMarkerSize));
    // Only two-character names pass: F6 does, while F7 and F10 go to the other list.
    const bool rackStand = name.size() == 2 && name[0] == 'F' && name[1] >= '1' && name[1] <= '6';
    (rackStand ? dressSprite_ : tileSprite_).push_back(std::move(node));
}

void tilenodes::createDressNodes() {
    for (const NodeSpot& spot : dressNodeLayout()) tileProcess(spot.name, spot.x, spot.y);
}
