/*
 * Builds a small tree of real props with the route columns customers walk by, and takes routes,
 * node places and arrival times from the shop's own tables. Orders are merely stored in a queue,
 * so the test plays the assistant. Shuffles and random numbers draw from one seeded engine, so the
 * same seed and the same order of calls repeat a run.
 */
#include "FakeCustFloor.h"

#include <algorithm>

#include "AssetsManager.h"
#include "objects/DressFloorLayout.h"
#include "objects/RouteTable.h"
#include "scenes/DressLevelTable.h"

namespace {

// Stand i: the assistant's route column and the customer's (row = column).
constexpr int kStand[6][2] = {{10, 11}, {1, 9}, {12, 13}, {14, 15}, {17, 18}, {8, 16}};
constexpr int kRoomColumn[3] = {24, 25, 26};

// Layout values are scaled once, while the floor is built; a later change of screen class does not
// move the nodes.
float dw(float v) { return static_cast<float>(AssetsManager::convertWidth(v)); }
float dh(float v) { return static_cast<float>(AssetsManager::convertHeight(v)); }

}  // namespace

// The rack needs at least six types, since the stand loop reads entries 0 to 5 unchecked.
FakeCustFloor::FakeCustFloor(std::vector<int> rackTypes, std::vector<int> bagKinds, unsigned seed)
    : rack(std::move(rackTypes)), bags(std::move(bagKinds)), rng(seed) {
    scene = std::make_shared<plat::Sprite>();
    bg = scene->addChild(std::make_shared<plat::Sprite>());
    bg1 = scene->addChild(std::make_shared<plat::Sprite>());
    // Nodes whose name starts with F are left out, so an index into `nodes` counts the remaining
    // ones.
    for (const NodeSpot& n : dressNodeLayout())
        if (n.name[0] != 'F') nodes.push_back(FloorNode{n.name, dw(n.x), dh(n.y)});
    // With the default rack, i = 1 gives "dress2" at position 2 with nodeArr {1, 1, 9, 9}: the
    // assistant's column twice, then the customer's.
    for (int i = 0; i < 6; ++i) {
        auto d = std::make_shared<items>("dress" + std::to_string(rack[i]));
        d->nums = 1;
        d->posNum = i + 1;
        d->dressNum = rack[i];
        d->nodeArr = {kStand[i][0], kStand[i][0], kStand[i][1], kStand[i][1]};
        bg1->addChild(d);
        dresses.push_back(d);
    }
    // Rooms 4 to 6 start hidden and reuse the columns of 1 to 3: room 5 gives (5 - 1) % 3 = 1, so
    // column 25. Entry 0 stays null.
    for (int r = 1; r <= 6; ++r) {
        rooms[r] = bg->addChild(std::make_shared<items>(r <= 3 ? "room1" : "room2"));
        rooms[r]->nums = 2;
        rooms[r]->nodeArr = {kRoomColumn[(r - 1) % 3], kRoomColumn[(r - 1) % 3]};
        rooms[r]->setVisible(r <= 3);
    }
    counter = bg->addChild(std::make_shared<items>("table"));
    counter->nums = 3;
    counter->nodeArr = {0, 0};
    bag1 = bg->addChild(std::make_shared<items>("pack1"));
    bag1->nums = 6;
    bag1->nodeArr = {0, 0};
    cash = bg->addChild(std::make_shared<items>("cash"));
    cash->setVisible(false);
    door = bg->addChild(std::make_shared<items>("doorClosed"));
    arrow = scene->addChild(std::make_shared<items>("arrows"));
    arrow->setVisible(false);
    for (auto& room : hangers)
        for (auto& h : room) h = bg->addChild(std::make_shared<items>("hangers1"));
}

int FakeCustFloor::soundCount(const std::string& name) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
}

void FakeCustFloor::buyUpgrade(int n, bool owned) { bought[DressPayment::upgradeFlag(n)] = owned; }

const std::string& FakeCustFloor::routeEntry(int row, int column) const {
    return RouteTable::dressShop().entry(row, column);
}

// Appends at the back; nothing here takes an order off, so the test pops the ones it has served.
void FakeCustFloor::queueCustomer(int column, int row, std::shared_ptr<DressCust> customer) {
    queue.push_back({column, row, OrderTarget(std::move(customer))});
}

void FakeCustFloor::shuffle(std::vector<int>& deck) { std::shuffle(deck.begin(), deck.end(), rng); }

double FakeCustFloor::random01() { return std::uniform_real_distribution<double>(0, 1)(rng); }

// Follows `levelInPlay`, so a test that changes the level changes the arrival base too.
int FakeCustFloor::arrivalBase() const { return DressLevelTable::arrivalBase(levelInPlay); }

// Hidden rooms are listed as well; props a test has reset to null are dropped, so callers get
// valid pointers.
std::vector<items*> FakeCustFloor::servingProps() {
    std::vector<items*> props;
    for (int n = 1; n <= 6; ++n) props.push_back(rooms[n].get());
    for (const auto* p : {&counter, &bag1, &cash}) props.push_back(p->get());
    for (const auto& d : dresses) props.push_back(d.get());
    std::erase(props, nullptr);
    return props;
}
