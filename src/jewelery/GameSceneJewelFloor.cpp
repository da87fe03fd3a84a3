/*
 * Answers the customers' calls by passing them to the play scene behind s_, to shared tables or to
 * static helpers, and keeps no state of its own. Layers, lists and the door go out as references
 * to the scene's own members, so a change made through a non-const one changes the scene itself.
 * Seats count from 1, the arrays behind them from 0.
 */
#include "jewelery/GameSceneJewelFloor.h"

#include "AssetsManager.h"
#include "jewelery/GameSceneJewel.h"
#include "jewelery/JewelLevelTable.h"
#include "objects/RouteTable.h"
#include "objects/itemjewels.h"
#include "objects/items.h"
#include "objects/tileNodesJewel.h"
#include "platform/display/Image.h"
#include "utils/GameVars.h"

// The layer pointer is dereferenced unchecked, so the scene must have built its layers before this
// call.
plat::Sprite& GameSceneJewelFloor::figureLayer() { return *s_.Bg1; }
const NodeList& GameSceneJewelFloor::floorNodes() const { return s_.tileSprite1; }

const std::string& GameSceneJewelFloor::routeEntry(int row, int column) const {
    return RouteTable::cell(s_.arraySpriteArr1, row, column);
}

std::string GameSceneJewelFloor::stopName(int column) const { return tileNodesJewel::table().stopName(column); }
int GameSceneJewelFloor::level() const { return GameVars::jewellevel; }
int GameSceneJewelFloor::arrivalBase() const { return JewelLevelTable::arrivalBase(level()); }
bool GameSceneJewelFloor::timeIsUp() const { return s_.timeIsUp(); }
void GameSceneJewelFloor::shuffle(std::vector<int>& deck) { PlayScene::shuffle(deck); }
double GameSceneJewelFloor::random01() { return PlayScene::random01(); }
// Null while the scene has no arrow; the scene keeps ownership.
items* GameSceneJewelFloor::tutorialArrow() { return s_.arrow.get(); }
void GameSceneJewelFloor::playSound(const std::string& name) { AssetsManager::playSound(name); }

plat::Sprite& GameSceneJewelFloor::backLayer() { return *s_.Bg; }
plat::Sprite& GameSceneJewelFloor::seatedLayer() { return *s_.Bg4; }
// Hands out the scene's pointer itself, so assigning to it replaces the scene's door.
std::shared_ptr<items>& GameSceneJewelFloor::doorProp() { return s_.door; }
std::vector<int>& GameSceneJewelFloor::kindList(int itemCount) { return s_.kindList(itemCount); }

std::shared_ptr<itemjewels> GameSceneJewelFloor::pieceOf(int itemCount, int variant) const {
    return s_.pieceOf(itemCount, variant);
}

// Seat 1 writes index 0 and seat 5 index 4. Seat 0 would wrap to a huge index, where at() throws
// instead of writing out of bounds.
void GameSceneJewelFloor::setPrice(int seat, double price) {
    s_.cashScore.at(static_cast<std::size_t>(seat - 1)) = price;
}

void GameSceneJewelFloor::showMirror(int seat, bool shown) {
    s_.mirrorArr.at(static_cast<std::size_t>(seat - 1))->setVisible(shown);
}

plat::DisplayObject& GameSceneJewelFloor::cashPile(int seat) {
    return *s_.cashArr.at(static_cast<std::size_t>(seat - 1));
}

void GameSceneJewelFloor::setTutorialPiece(std::shared_ptr<itemjewels> piece) { s_.forlevel1jewel = std::move(piece); }
