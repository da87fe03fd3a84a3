/*
 * Gives the customers and the assistant their view of the shop floor, so that they need not know
 * GameScene itself. The calls pass straight through to the scene's members, to GameVars or to the
 * level table, so a change made here is at once a change of the scene. Customers enter the same
 * order queue as the taps; the assistant reads the head, serves it and pops it. Raw pointers
 * returned here do not own their prop and may be null.
 */
#include "scenes/GameSceneFloor.h"

#include "AssetsManager.h"
#include "objects/RouteTable.h"
#include "objects/hero.h"
#include "objects/heroAdd.h"
#include "scenes/DressLevelTable.h"
#include "scenes/GameScene.h"
#include "utils/GameVars.h"

namespace {

// routeEntry returns a reference, so a cell outside the table needs a string that outlives the
// call.
const std::string kNoRoute;

// Turns an actor's plain reference into an owning pointer, which requires that the prop is already
// held by a shared_ptr.
std::shared_ptr<items> shared(items& prop) { return std::static_pointer_cast<items>(prop.shared_from_this()); }

}  // namespace

// The layers exist only from buildLayers until clearAll drops them, so both layer calls belong
// between the two.
plat::Sprite& GameSceneFloor::backLayer() { return *s_.Bg; }
plat::Sprite& GameSceneFloor::figureLayer() { return *s_.Bg1; }
const NodeList& GameSceneFloor::floorNodes() const { return s_.tileSprite; }

const std::string& GameSceneFloor::routeEntry(int row, int column) const {
    // Row 0 holds the routes from T1. The column is checked against the length of its own row, so
    // rows may differ in length.
    if (row < 0 || row >= static_cast<int>(s_.arraySpriteArr.size())) return kNoRoute;
    const auto& r = s_.arraySpriteArr[row];
    return column >= 0 && column < static_cast<int>(r.size()) ? r[column] : kNoRoute;
}

const std::vector<int>& GameSceneFloor::rackTypes() const { return s_.dressArr; }
// The dresses come as a copy of the list that shares the same props, while bagKinds below gives
// the scene's own list, where a caller's change stays.
std::vector<std::shared_ptr<items>> GameSceneFloor::rackDresses() const { return s_.MainDressArr; }
std::vector<int>& GameSceneFloor::bagKinds() { return s_.packArr; }
// A number outside 1 to 6 gives null, because dressingRoom() then returns its empty piece.
items* GameSceneFloor::room(int n) { return s_.dressingRoom(n).get(); }
items* GameSceneFloor::counterProp() { return s_.counter.get(); }
items* GameSceneFloor::bagType1() { return s_.pack2.get(); }
items* GameSceneFloor::cashPile() { return s_.cash.get(); }

std::vector<items*> GameSceneFloor::servingProps() {
    std::vector<items*> props;
    for (int n = 1; n <= 6; ++n) props.push_back(s_.dressingRoom(n).get());
    for (const auto* p : {&s_.counter, &s_.pack1, &s_.pack2, &s_.pack3, &s_.cash, &s_.book1, &s_.book2})
        props.push_back(p->get());
    for (const auto& d : s_.MainDressArr) props.push_back(d.get());
    // A magazine that was not bought is a null entry. Clearing those out here lets callers use
    // each pointer without a test.
    std::erase(props, nullptr);
    return props;
}
// The door and the hangers come back as references to the scene's own pointers, so assigning to
// the result replaces the piece in the scene.
std::shared_ptr<items>& GameSceneFloor::doorProp() { return s_.doors; }
std::shared_ptr<items>& GameSceneFloor::hanger(int room, int slot) { return s_.hanger(room, slot); }
std::string GameSceneFloor::hangerKey(bool withDress) const { return withDress ? s_.hanger2 : s_.hanger1; }
// A prop handed over here is taken off the display by clearAll together with the back furniture.
void GameSceneFloor::keepProp(std::shared_ptr<items> prop) { s_.allItems.push_back(std::move(prop)); }

void GameSceneFloor::showMagazine(int n) {
    // These two are set when a magazine is first picked up, so for one that was never touched
    // nothing happens.
    const std::shared_ptr<items>& book = n == 1 ? s_.books1 : s_.books;
    if (book) book->setVisible(true);
}

items* GameSceneFloor::tutorialArrow() { return s_.arrow.get(); }

void GameSceneFloor::attachTap(Tap tap, items& target) { s_.attachTap(shared(target), tap); }

int GameSceneFloor::level() const { return GameVars::level; }
int GameSceneFloor::levelCount() const { return s_.levelCount; }
bool GameSceneFloor::timeIsUp() const { return s_.timeIsUp(); }
void GameSceneFloor::earn(int amount) { s_.earn(amount); }
DressPayment::Flags GameSceneFloor::purchases() const { return purchasesOwned(); }

DressPayment::Flags GameSceneFloor::purchasesOwned() {
    // The loops below use one count to index both sides, so the build stops if the counts differ.
    static_assert(GameVars::kUpItems == DressPayment::kItems && GameVars::kUpUpgrades == DressPayment::kUpgrades);
    DressPayment::Flags f{};
    // Numbers start at 1, hence the inclusive bound; itemFlag and upgradeFlag turn them into
    // places in the one flag array.
    for (int n = 1; n <= DressPayment::kItems; ++n) f[DressPayment::itemFlag(n)] = GameVars::upItem[n];
    for (int n = 1; n <= DressPayment::kUpgrades; ++n) f[DressPayment::upgradeFlag(n)] = GameVars::upUpgrade[n];
    return f;
}

int GameSceneFloor::assistantPosition() const {
    // 0 means there is no assistant, the same convention that dragStep uses.
    return s_.herose && s_.herose->heros ? s_.herose->rec->positionNum : 0;
}

void GameSceneFloor::reportCustomerReached() {
    if (s_.herose && s_.herose->heros) s_.herose->rec->customerReached = true;
}

int GameSceneFloor::arrivalBase() const { return DressLevelTable::arrivalBase(level()); }

void GameSceneFloor::queueCustomer(int column, int row, std::shared_ptr<DressCust> customer) {
    // Customers and taps share one queue, so they are served in the order they were added.
    s_.pushOrder({column, row, OrderTarget(std::move(customer))});
}

// Null when nothing waits. The pointer refers into the queue: adding orders leaves it valid, but
// popOrder ends its life, so read what is needed before popping.
const Order* GameSceneFloor::headOrder() const { return s_.orders_.empty() ? nullptr : &s_.orders_.front(); }

// Uses the same depth rule as the sort at the end of each frame.
void GameSceneFloor::sortFigures() { s_.Bg1->sortChildren(&PlayScene::depthOrder); }
void GameSceneFloor::shuffle(std::vector<int>& deck) { PlayScene::shuffle(deck); }

double GameSceneFloor::random01() { return PlayScene::random01(); }

void GameSceneFloor::playSound(const std::string& name) { AssetsManager::playSound(name); }

// ---- the assistant's view

plat::Sprite* GameSceneFloor::assistantLayer() { return s_.Bg1.get(); }

const std::string& GameSceneFloor::routeCell(int row, int column) const {
    return RouteTable::cell(s_.arraySpriteArr, row, column);
}

int GameSceneFloor::assistantRow() const { return s_.currentNode; }
void GameSceneFloor::setAssistantRow(int row) { s_.currentNode = row; }
void GameSceneFloor::setAssistantNext(const FloorNode& node) { s_.destNode = node; }
void GameSceneFloor::popOrder() { s_.popOrder(); }

std::vector<std::shared_ptr<DressCust>> GameSceneFloor::customersPresent() const {
    std::vector<std::shared_ptr<DressCust>> out;
    // Before the manager is made and after clearAll the list is null, and the result is empty. The
    // records are shared, so they stay alive for as long as the caller keeps the result.
    if (s_.custSlots)
        for (const auto& slot : *s_.custSlots)
            if (!slot.empty()) out.push_back(slot.rec);
    return out;
}

void GameSceneFloor::pointAtRoom1() {
    // The arrow exists only on level 1, after the target box has closed, so at other times this
    // does nothing.
    if (!s_.arrow || !s_.dressingRoom4) return;
    // The offset of 15 design units is converted before it is added, since the room's x is already
    // in screen units. Picture 4 is room 1 when occupied.
    s_.arrow->setPosition(s_.dressingRoom4->x() + static_cast<float>(AssetsManager::convertWidth(15)),
                          s_.dressingRoom4->y());
    s_.arrow->setVisible(true);
    s_.attachTap(s_.dressingRoom4, Tap::Rooms);
}

bool GameSceneFloor::halted() const { return s_.paused(); }
