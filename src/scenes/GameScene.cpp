/*
 * Builds and runs one level of the dress shop. setUp copies the progress, builds the floor, then
 * starts the clock, the HUD and the target box. Taps on props become orders at the back of a
 * queue, each with a route column, a row and the thing to serve, and the assistant works from the
 * head. On each played frame actions moves a dragged magazine, checks for the end of the level,
 * lets the actors act and sorts the figures. The actors reach the floor through GameSceneFloor.
 * Level 1 is guided, so its floor starts without taps and a used tap is taken off again.
 */
#include "scenes/GameScene.h"

#include <algorithm>

#include "AssetsManager.h"
#include "Game.h"
#include "objects/CustMain.h"
#include "objects/hero.h"
#include "objects/heroAdd.h"
#include "objects/tilenodes.h"
#include "platform/display/EventType.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TouchEvent.h"
#include "scenes/DressLevelTable.h"
#include "scenes/DressPlayShop.h"
#include "scenes/GameSceneFloor.h"
#include "screens/PromoSpot.h"
#include "utils/GameVars.h"
#include "utils/ProgressCopy.h"
#include "utils/Settings.h"

namespace {

// Purchases are numbered from 1 and the number is the array index, so callers pass it unshifted.
bool upItem(int n) { return GameVars::upItem[n]; }
bool upUpgrade(int n) { return GameVars::upUpgrade[n]; }

// Where each rack stand is served: the assistant's route column and its customer's.
struct StandNodes {
    int assistant;
    int customer;
};
// Entry i belongs to stand i + 1. Columns count from 0 while node names count from 1, so for stand
// 1 the assistant goes to column 10, which is T11, and the customer to column 11, which is T12.
constexpr StandNodes kStandNodes[6] = {{10, 11}, {1, 9}, {12, 13}, {14, 15}, {17, 18}, {8, 16}};

constexpr int kRoomColumn[3] = {24, 25, 26};  // the assistant at room 1, 2, 3 (T25, T26, T27)
constexpr int kCounterColumn = 0;             // T1
// These positions are in design units. place() converts them with cw and ch, so they must not be
// mixed with coordinates that are already converted.
constexpr float kRoomX[3] = {126, 58, -10};
constexpr float kHangerX[3][3] = {{177, 182, 187}, {109, 114, 119}, {40, 45, 50}};
constexpr float kLightX[5] = {180, 113, 45, 220, 330};
constexpr float kBlindX[3] = {204, 257, 310};
constexpr float kSofaX[3] = {210, 265, 320};
constexpr float kBackPotX[3] = {175, 105, 35};
constexpr float kSmallMat[4][2] = {{130, 112}, {65, 112}, {-5, 112}, {370, 95}};
constexpr float kFrontPotX[2] = {-8, 450};
constexpr float kLowered = 15;  // pots drawn lower by the flower upgrades

float cw(double v) { return static_cast<float>(AssetsManager::convertWidth(v)); }
float ch(double v) { return static_cast<float>(AssetsManager::convertHeight(v)); }

}  // namespace

GameScene::GameScene(bool setUpWhenAdded) : PlayScene(DressPlayShop::shop(), setUpWhenAdded) {}

// custSlots points into the customer manager, so it is dropped before the members are destroyed.
GameScene::~GameScene() { custSlots = nullptr; }

void GameScene::setUp() {
    hidePromo();
    // Comes before the floor is built, because the rack, the furniture and the target all read the
    // level and the purchases from GameVars.
    loadgames1();
    Game::getLoaded = false;
    prepareAdvert();  // for the end of the level
    buildFloor();
    startFrames();
    leveladding();
    // Needs Bg3, so it can only follow buildFloor.
    buildHud(*Bg3);
    targetSce();
    attachBookTaps();
    GameVars::levels = GameVars::level;
    Settings::save();  // also stores the decoration choices the purchases raised from 0 to 1
}

// The order is fixed. Furniture needs the layers, the big mats and the rack need the stands from
// buildNodes, and applyPurchases and applyLevelToFloor change props that buildFurniture made. Taps
// come last, when every prop they attach to exists.
void GameScene::buildFloor() {
    buildLayers();
    buildFloorPicture();
    buildNodes();
    buildFurniture();
    untouchableDecor();
    fillRack();
    createActors();
    applyPurchases();
    applyLevelToFloor();
    attachFloorTaps();
}

// ---- the order queue

void GameScene::popOrder() {
    // pop_front on an empty deque is undefined, so an empty queue is left as it is.
    if (!orders_.empty()) orders_.pop_front();
}

// ---- named pieces

// A reference for a piece that does not exist: always none.
static std::shared_ptr<items>& noPiece() {
    // One static serves every failed lookup. It is reset on each call, so a pointer that a caller
    // stored through the reference is gone at the next one.
    static std::shared_ptr<items> none;
    none.reset();
    return none;
}

std::shared_ptr<items>& GameScene::dressingRoom(int i) {
    // The table holds addresses, not copies, so the returned reference is the member itself and
    // buildFurniture can assign a room through it.
    std::shared_ptr<items>* rooms[] = {&dressingRoom1, &dressingRoom2, &dressingRoom3,
                                       &dressingRoom4, &dressingRoom5, &dressingRoom6};
    return i >= 1 && i <= 6 ? *rooms[i - 1] : noPiece();
}

std::shared_ptr<items>& GameScene::hanger(int room, int slot) {
    // Rooms and slots count from 1 and the array from 0, so hanger(2, 3) is hangers_[1][2].
    return room >= 1 && room <= 3 && slot >= 1 && slot <= 3 ? hangers_[room - 1][slot - 1] : noPiece();
}

// ---- taps

void GameScene::attachTap(const std::shared_ptr<items>& prop, Tap tap) {
    // One prop may take several kinds of tap, but each pair of prop and kind has a single
    // listener. A second one would turn one press into two orders.
    if (!prop || taps_.count({prop.get(), tap})) return;
    // The listener id is kept because detachTap needs it to remove exactly this listener.
    taps_[{prop.get(), tap}] = prop->addEventListener(
        plat::EventType::Touch, [this, tap](plat::Event& e) { onTap(tap, static_cast<plat::TouchEvent&>(e)); });
}

void GameScene::detachTap(const std::shared_ptr<items>& prop, Tap tap) {
    if (!prop) return;
    auto it = taps_.find({prop.get(), tap});
    if (it == taps_.end()) return;
    prop->removeEventListener(plat::EventType::Touch, it->second);
    taps_.erase(it);
}

bool GameScene::hasTap(const std::shared_ptr<items>& prop, Tap tap) const {
    return prop && taps_.count({prop.get(), tap}) > 0;
}

bool GameScene::hasAnyTap(const std::shared_ptr<items>& prop) const {
    // Compares only the prop half of the key, so a tap of whatever kind counts.
    return prop && std::any_of(taps_.begin(), taps_.end(), [&](const auto& t) { return t.first.first == prop.get(); });
}

// The one place a kind of tap names its handler: the compiler checks every kind has one.
void GameScene::onTap(Tap tap, plat::TouchEvent& e) {
    switch (tap) {
    case Tap::Dress: ClickDress(e); break;
    case Tap::Rooms: clickRooms(e); break;
    case Tap::Counter: clickCounter(e); break;
    case Tap::Packs: clickPacks(e); break;
    case Tap::Cash: clickCash(e); break;
    }
}

// ---- floor set-up

std::shared_ptr<items> GameScene::place(const std::string& key, const std::shared_ptr<plat::Sprite>& layer, double x,
                                        double y) {
    auto prop = std::make_shared<items>(key);
    prop->setPosition(cw(x), ch(y));
    layer->addChild(prop);
    // Only props on Bg are recorded, and clearAll takes the recorded ones off one by one. The test
    // compares layer pointers, so Bg has to exist before the first call.
    if (layer == Bg) allItems.push_back(prop);
    return prop;
}

void GameScene::buildLayers() {
    // Later children are drawn over earlier ones, so changing the order of these calls changes
    // what covers what.
    background = addChild(std::make_shared<plat::Sprite>());
    Bg = addChild(std::make_shared<plat::Sprite>());
    Bg1 = addChild(std::make_shared<plat::Sprite>());
    Bg2 = addChild(std::make_shared<plat::Sprite>());
    Bg3 = addChild(std::make_shared<plat::Sprite>());
}

void GameScene::buildFloorPicture() {
    // Drawn opaque on every screen class, so no stage colour shows through the floor.
    decor.floor = std::make_shared<plat::Image>(AssetsManager::getTexture(upUpgrade(14) ? "gamebg_new" : "gamebg"));
    background->addChild(decor.floor);
    background->flatten();
}

void GameScene::buildNodes() {
    // Hands over the scene's route table and its two node lists. The big mats and the rack dresses
    // take their positions from dressSprite, so this step has to come before both.
    Nodes = std::make_shared<tilenodes>(arraySpriteArr, dressSprite, tileSprite);
    Bg3->addChild(Nodes);
    Nodes->createDressNodes();
}

void GameScene::buildFurniture() {
    const bool curtains = upUpgrade(13);
    const bool reception = upUpgrade(9);
    const std::string pot = GameVars::forFlower == 2 ? "pot1" : "pot";
    // Applies to the right back pot and the two front pots: with upgrade 5 the back one goes from
    // 45 to 60. The three other back pots are lowered further down by a different test, forFlower
    // being 2.
    const double potsLower = upUpgrade(5) ? kLowered : 0;

    decor.cooler = place("ac", Bg, 250, 1);
    for (float x : kLightX) decor.lights.push_back(place("light", Bg, x, -1));
    doors = place("doorClosed", Bg, 370, 10);
    if (upUpgrade(10))
        for (float x : kBlindX) {
            decor.blinds.push_back(place("blinds", Bg, x, 13));
            decor.blinds.back()->setScaleX(1.1f);
        }
    if (upUpgrade(12)) decor.wallpaper = place("wallPaper", Bg, 426, 14);
    for (float x : kSofaX) decor.sofas.push_back(place(upUpgrade(11) ? "sofanew" : "sofa", Bg, x, 55));
    const double roomY = curtains ? 8 : 5;
    for (int r = 1; r <= 3; ++r) dressingRoom(r) = place(curtains ? "room11" : "room1", Bg, kRoomX[r - 1], roomY);
    for (int r = 1; r <= 3; ++r) {
        // Lies exactly on picture r and starts hidden, so at first each room shows its free
        // picture.
        dressingRoom(r + 3) = place(curtains ? "room21" : "room2", Bg, kRoomX[r - 1], roomY);
        dressingRoom(r + 3)->setVisible(false);
    }
    // Room 3 and its hangers start half faded. applyLevelToFloor brings them to full opacity once
    // the level opens the room.
    dressingRoom3->setAlpha(0.5f);
    for (int r = 1; r <= 3; ++r)
        for (int i : {r, r + 3}) {
            // Both pictures of a room lead to the same node, column first and then row: pictures 1
            // and 4 both get {24, 24}.
            dressingRoom(i)->nums = 2;
            dressingRoom(i)->nodeArr = {kRoomColumn[r - 1], kRoomColumn[r - 1]};
        }
    decor.pots.push_back(place(pot, Bg, 420, 45 + potsLower));
    counter = place(reception ? "receptiontable" : "table", Bg, reception ? 430 : 425, 105);
    counter->setScale(1.2f);
    counter->nums = 3;
    counter->nodeArr = {kCounterColumn, kCounterColumn};
    // The member names do not follow the index: pack3 goes by forBag[2], pack2 by forBag[1] and
    // pack1 by forBag[3]. A value of 2 selects the other picture of that bag.
    pack3 = place(GameVars::forBag[2] == 2 ? "pack21" : "pack2", Bg, 448, 88);
    pack2 = place(GameVars::forBag[1] == 2 ? "pack11" : "pack1", Bg, 452, 105);
    pack1 = place(GameVars::forBag[3] == 2 ? "pack31" : "pack3", Bg, 455, 125);
    // The bags are fetched at the counter, so they carry its column and row.
    for (auto [bag, kind] : {std::pair{pack2, 6}, {pack3, 7}, {pack1, 8}}) {
        bag->nums = kind;
        bag->nodeArr = {kCounterColumn, kCounterColumn};
    }
    // These two appear only when applyPurchases finds them owned, while pack2 is on show from the
    // start.
    pack3->setVisible(false);
    pack1->setVisible(false);
    cash = reception ? place("cash", Bg, 434, 110) : place("cash", Bg, 430, 120);
    // Hidden until there is money to collect. While it is visible, checkTimer does not let the
    // level end.
    cash->setVisible(false);
    const double backPotsLower = GameVars::forFlower == 2 ? kLowered : 0;
    for (float x : kBackPotX) decor.pots.push_back(place(pot, Bg, x, 45 + backPotsLower));
    decor.bagDecoration = place("kota4", Bg, 200, 65);
    hanger1 = curtains ? "hangers11" : "hangers1";
    hanger2 = curtains ? "hangers21" : "hangers2";
    const double hangerY = curtains ? 23 : 20;  // the hangers move down with the curtained rooms
    for (int r = 1; r <= 3; ++r)
        for (int s = 1; s <= 3; ++s) {
            hanger(r, s) = place(hanger1, Bg, kHangerX[r - 1][s - 1], hangerY);
            if (r == 3) hanger(r, s)->setAlpha(0.5f);
        }
    // The lights hang from the ceiling in front of the rooms and their hangers (a hanger that is
    // rebuilt later takes its old place in the layer, so it stays behind them).
    for (const auto& light : decor.lights) Bg->setChildIndex(light.get(), Bg->numChildren() - 1);
    // Both sets lie on the same spots, as the two sets of big mats do. applyPurchases shows at
    // most one set of each pair.
    for (auto& p : kSmallMat) decor.smallMats.push_back(place("smallmat", Bg, p[0], p[1]));
    for (auto& p : kSmallMat) decor.smallMatsUp.push_back(place("smallmat1", Bg, p[0], p[1]));
    // The table is placed before the magazine so that the magazine is drawn over it. Without the
    // purchase the book pointer stays null, and the magazine code tests for that.
    if (upUpgrade(1)) {
        decor.bookStand1 = place("bookTable", Bg3, 440, 170);
        book1 = place("books1", Bg3, 440, 167);
    }
    if (upUpgrade(2)) {
        decor.bookStand2 = place("bookTable", Bg3, 450, 200);
        book2 = place("books2", Bg3, 450, 197);
    }
    for (float x : kFrontPotX) decor.pots.push_back(place(pot, Bg3, x, 250 + potsLower));
    decor.hud = place("hud", Bg3, 25, 303);
    // The pivot is put at half the width and height, so setting the position centres the mat on
    // its stand. Stand coordinates are used as they are, without cw and ch, which is why place()
    // is not used and allItems is filled by hand.
    auto centredOnStands = [this](const char* key, std::vector<std::shared_ptr<items>>& mats) {
        for (const FloorNode& stand : dressSprite) {
            auto mat = std::make_shared<items>(key);
            const plat::Rect b = mat->bounds(mat.get());
            mat->setPivotX(b.width / 2);
            mat->setPivotY(b.height / 2);
            mat->setPosition(stand.x, stand.y);
            Bg->addChild(mat);
            allItems.push_back(mat);
            mats.push_back(mat);
        }
    };
    centredOnStands("bigmat", decor.bigMats);
    centredOnStands("bigmat1", decor.bigMatsUp);
    // Everything in these groups starts hidden, and applyPurchases then sets each group from what
    // the player owns.
    for (auto* group :
         {&decor.lights, &decor.pots, &decor.smallMats, &decor.smallMatsUp, &decor.bigMats, &decor.bigMatsUp})
        for (auto& p : *group) p->setVisible(false);
    decor.cooler->setVisible(false);
}

// The decoration and the hangers take no taps: a tap on a pot before a room, a hanger in it or a
// mat under a stand reaches the room or the rack dress, as the player means it to.
void GameScene::untouchableDecor() {
    // The wallpaper and the book stands exist only when bought, so null pieces are skipped.
    for (const auto* p :
         {&decor.cooler, &decor.wallpaper, &decor.bagDecoration, &decor.hud, &decor.bookStand1, &decor.bookStand2})
        if (*p) (*p)->setTouchable(false);
    for (const auto* group : {&decor.lights, &decor.blinds, &decor.sofas, &decor.pots, &decor.smallMats,
                              &decor.smallMatsUp, &decor.bigMats, &decor.bigMatsUp})
        for (const auto& p : *group) p->setTouchable(false);
    for (int r = 1; r <= 3; ++r)
        for (int s = 1; s <= 3; ++s)
            if (hanger(r, s)) hanger(r, s)->setTouchable(false);
}

// Gives six types, one for each stand, with repeats while few types are open. Level 4 gives {1, 2,
// 3, 4, 4, 3}; type 5 joins at level 6 and type 6 at level 10.
std::vector<int> GameScene::rackForLevel(int level) {
    if (level <= 3) return {1, 2, 3, 1, 2, 3};
    if (level <= 5) return {1, 2, 3, 4, 4, 3};
    if (level <= 9) return {1, 2, 5, 4, 5, 3};
    return {1, 2, 5, 4, 6, 3};
}

void GameScene::fillRack() {
    dressArr = rackForLevel(GameVars::level);
    // Shuffles dressArr itself, so entry i still names the type that hangs on stand i + 1 when the
    // actors read the list.
    shuffle(dressArr);
    MainDressArr.clear();
    for (int i = 0; i < 6 && i < static_cast<int>(dressSprite.size()); ++i) {
        auto dress = std::make_shared<items>("dress" + std::to_string(dressArr[i]));
        const plat::Rect b = dress->bounds(dress.get());
        dress->setPivotX(b.width / 2);
        // The pivot is mid-width and 20 design units above the lower edge, and that point is what
        // lands on the stand's node.
        dress->setPivotY(b.height - ch(20));
        dress->setPosition(dressSprite[i].x, dressSprite[i].y);
        dress->nums = 1;
        dress->posNum = i + 1;
        dress->dressNum = dressArr[i];
        const StandNodes& n = kStandNodes[i];
        // The assistant's column and row come first, then the customer's, so stand 2 gets {1, 1,
        // 9, 9}. ClickDress reads the first two.
        dress->nodeArr = {n.assistant, n.assistant, n.customer, n.customer};
        Bg1->addChild(dress);
        MainDressArr.push_back(dress);
        // Level 1 attaches no dress tap here; the actors can add one later through
        // GameSceneFloor::attachTap.
        if (GameVars::level != 1) attachTap(dress, Tap::Dress);
    }
}

void GameScene::createActors() {
    // Made before the assistant and the customer manager, since both are constructed from it.
    floorView = std::make_unique<GameSceneFloor>(*this);
    herose = std::make_shared<hero>(*floorView);
    Bg2->addChild(herose);
    customer = std::make_shared<CustMain>(*floorView);
    // Points at the manager's own list, so it may be used only while customer is alive.
    custSlots = &customer->arrayCust;
    Bg2->addChild(customer);
}

void GameScene::applyPurchases() {
    auto show = [](auto& group, bool on) {
        for (auto& p : group) p->setVisible(on);
    };
    show(decor.lights, upItem(1));
    // A choice of 0 becomes 1 once the item is owned, and a 2 is never lowered. With item 2 owned,
    // a choice of 0 turns into 1 and shows the plain mats, while a choice of 2 shows the other
    // set. Flowers, big mats and bags raise their choice in the same way.
    if (upItem(2) && GameVars::forMatSmall == 0) GameVars::forMatSmall = 1;
    show(decor.smallMats, upItem(2) && GameVars::forMatSmall != 2);
    show(decor.smallMatsUp, GameVars::forMatSmall == 2);
    if (upItem(3) && GameVars::forFlower == 0) GameVars::forFlower = 1;
    // One group is enough for the pots, because buildFurniture has already picked their picture
    // from forFlower.
    show(decor.pots, upItem(3) || GameVars::forFlower == 2);
    if (upItem(4) && GameVars::forMatBig == 0) GameVars::forMatBig = 1;
    show(decor.bigMats, upItem(4) && GameVars::forMatBig != 2);
    show(decor.bigMatsUp, GameVars::forMatBig == 2);
    decor.cooler->setVisible(upItem(5));
    // Starts again from the one bag that needs no purchase. Owning only item 6 then gives {9, 10}.
    packArr = {9};
    if (upItem(6) && GameVars::forBag[2] == 0) GameVars::forBag[2] = 1;
    if (upItem(6) || upUpgrade(7)) {
        pack3->setVisible(true);
        packArr.push_back(10);
    }
    if (upItem(7) && GameVars::forBag[3] == 0) GameVars::forBag[3] = 1;
    if (upItem(7) || upUpgrade(8)) {
        pack1->setVisible(true);
        packArr.push_back(11);
    }
}

void GameScene::applyLevelToFloor() {
    room3Usable = GameVars::level >= DressLevelTable::kRoom3Level;
    // Below that level the room stays faded and clickRooms refuses its free picture.
    if (!room3Usable) return;
    dressingRoom3->setAlpha(1);
    for (int s = 1; s <= 3; ++s) hanger(3, s)->setAlpha(1);
}

void GameScene::attachFloorTaps() {
    if (GameVars::level == 1) return;
    attachTap(counter, Tap::Counter);
    // The occupied pictures take taps as well, and clickRooms maps both pictures of a room to the
    // same order.
    for (int i = 1; i <= 6; ++i) attachTap(dressingRoom(i), Tap::Rooms);
    for (auto& bag : {pack2, pack3, pack1}) attachTap(bag, Tap::Packs);
    attachTap(cash, Tap::Cash);
}

// ---- level flow: the copy of the saved progress, the level table and clock, the HUD and boxes,
// the per-frame loop and the end of the level.

void GameScene::loadgames1() { ProgressCopy::copy(ProgressCopy::Reader::DressPlay); }

void GameScene::leveladding() {
    const int level = GameVars::level;
    GameVars::timer = DressLevelTable::seconds(level);
    startLevel(GameVars::timer, DressLevelTable::target(level, GameVars::newUpgrade));
}

void GameScene::targetSce() { openBox(PlayBox::Kind::Target); }

// Walking figures stand still while a box is open, and walk again when it closes.
void GameScene::pauseActors(bool still) {
    // Either actor may be missing, before createActors or after clearAll, so each is tested.
    if (herose) still ? herose->pausegames() : herose->unpausegames();
    if (customer) still ? customer->pausegames() : customer->unpausegames();
}

// Level 1: the hidden pointer, shown by each step of the guided level.
void GameScene::onTargetClosed() {
    if (GameVars::level != 1) return;
    arrow = std::make_shared<items>("arrows");
    arrow->setVisible(false);
    // The pointer lies over the props it points at, so it must let taps through to them.
    arrow->setTouchable(false);
    Bg3->addChild(arrow);
    levelCount = 0;
}

// ---- one played frame

void GameScene::actions() {
    if (paused() || levelEnded()) return;
    hidePromo();
    // Magazines move before the customers act, so one handed over in this frame already counts in
    // custActions.
    if (moveBook2) dragStep(2);
    if (moveBook1) dragStep(1);
    refreshHud();
    if (checkTimer()) return;  // the level is over: nothing of the scene is touched any more
    herose->heroActions();
    customer->custActions();
    // Sorted after both actors have acted, so the drawing order fits the positions of this frame.
    Bg1->sortChildren(&PlayScene::depthOrder);
}

bool GameScene::checkTimer() {
    // Time running out is not enough: every customer must have left and no cash may lie on the
    // counter. With the shop empty but money still visible this returns false on each frame until
    // the player collects it.
    if (!timeIsUp() || !customer || !customer->allLeft() || (cash && cash->visible())) return false;
    endLevel();
    return true;
}

void GameScene::clearAll() {
    // Play and the actors' intervals are stopped first, while the actors still exist; only then
    // are the props, the layers and the actors released.
    stopPlay();
    if (herose) herose->clearIntervals();
    if (customer) customer->clearIntervals();
    for (auto& p : allItems)
        if (p) p->removeFromParent(true);
    allItems.clear();
    dropLayers({&Bg, &Bg1, &Bg2, &Bg3, &background});
    herose.reset();
    Nodes.reset();
    customer.reset();
    // The list belongs to the manager, so the pointer goes with it. customersPresent() reads null
    // as nobody in the shop.
    custSlots = nullptr;
    arrow.reset();
}

// ---- taps on the floor

namespace {

std::shared_ptr<items> propOf(plat::TouchEvent& e) {
    auto* prop = e.currentTargetAs<items>();
    // Only the start of a touch counts, so moving or lifting the finger gives null and one press
    // makes one order.
    if (!prop || !e.getTouch(prop, plat::TouchPhase::Began)) return nullptr;
    // Yields an owning pointer, which can go into an order and stay valid after the event is over.
    return std::static_pointer_cast<items>(prop->shared_from_this());
}

}  // namespace

bool GameScene::queueTap(const std::shared_ptr<items>& queued, int column, int row) {
    // On false nothing was queued and no sound was played, so the callers simply stop.
    if (paused() || levelEnded() || !queued) return false;
    AssetsManager::playSound("BEEP1B");
    pushOrder({column, row, OrderTarget(queued)});
    return true;
}

void GameScene::hideArrow() {
    if (arrow) arrow->setVisible(false);
}

// A guided-level tap hides the arrow and takes the tap handler off what was tapped.
bool GameScene::guidedTapDone(const std::shared_ptr<items>& prop, Tap tap) {
    // On other levels nothing changes and the result is false, which callers also use to skip
    // their guided steps.
    if (GameVars::level != 1) return false;
    hideArrow();
    detachTap(prop, tap);
    return true;
}

void GameScene::ClickDress(plat::TouchEvent& e) {
    auto dress = propOf(e);
    // The size is tested before the two entries are read, and the order is queued within the
    // condition itself, so a refused tap ends here.
    if (!dress || dress->nodeArr.size() < 2 || !queueTap(dress, dress->nodeArr[0], dress->nodeArr[1])) return;
    guidedTapDone(dress, Tap::Dress);
}

void GameScene::clickRooms(plat::TouchEvent& e) {
    auto picture = propOf(e);
    if (!picture) return;
    int index = 0;
    for (int i = 1; i <= 6; ++i)
        if (dressingRoom(i) == picture) index = i;
    if (index == 0) return;
    // Folds the six pictures onto three rooms: picture 5 gives (5 - 1) % 3 + 1 = 2.
    const int room = (index - 1) % 3 + 1;
    if (index == 3 && !room3Usable) return;
    // The order names the occupied picture even when the free one was tapped. Room 2 queues
    // picture 5 with column and row 25, the same as kRoomColumn[1].
    if (!queueTap(dressingRoom(room + 3), 23 + room, 23 + room)) return;
    // The tap is taken off the picture that was touched, which need not be the one queued.
    guidedTapDone(picture, Tap::Rooms);
}

void GameScene::clickCounter(plat::TouchEvent& e) {
    auto prop = propOf(e);
    // Column and row 0 are the counter's node, T1.
    if (!prop || !queueTap(counter, 0, 0)) return;
    guidedTapDone(counter, Tap::Counter);
}

void GameScene::clickPacks(plat::TouchEvent& e) {
    auto bag = propOf(e);
    if (!bag || !bag->visible() || !queueTap(bag, 0, 0)) return;
    // In the guided level a tap on a bag uses up the counter's tap too, as both would send the
    // assistant to the same node.
    if (guidedTapDone(bag, Tap::Packs) && hasTap(counter, Tap::Counter)) detachTap(counter, Tap::Counter);
}

void GameScene::clickCash(plat::TouchEvent& e) {
    auto pile = propOf(e);
    // Money is collected at once, without an order, so the paused and ended tests of queueTap are
    // repeated here.
    if (!pile || paused() || levelEnded() || !cash->visible()) return;
    AssetsManager::playSound("dollar");
    cash->setVisible(false);
    counter->fill = false;
    if (!guidedTapDone(cash, Tap::Cash)) return;
    // The first guided payment resets the manager's entry fields and moves levelCount to 1. The
    // next payment finds 1 and passes the level.
    if (levelCount == 0) {
        customer->custEnterStart = false;
        customer->custEnterTime = 20;
        customer->custTimes = 0;
        levelCount = 1;
    } else {
        passLevel();
    }
}

// ---- magazines

void GameScene::clickbook1(plat::TouchEvent& e) { bookTouch(1, e); }
void GameScene::clickbook2(plat::TouchEvent& e) { bookTouch(2, e); }

void GameScene::bookTouch(int n, plat::TouchEvent& e) {
    const std::shared_ptr<items>& book = n == 1 ? book1 : book2;
    if (!book) return;
    bool& mark = n == 1 ? moveBook1 : moveBook2;
    // The touch only records a position here. dragStep moves the magazine on the next played
    // frame, so it stays still while the level is paused.
    const plat::Touch* t = e.getTouch(book.get());
    if (!t) return;
    Drag& d = drags_[n - 1];
    if (t->phase == plat::TouchPhase::Began && book->visible()) {
        (n == 1 ? books1 : books) = book;
        mark = true;
        d.touchId = t->id;
    }
    // Lets through only the finger that started the drag. Once dragStep has handed the magazine
    // over the mark is false, so the later release of that finger cannot bring it back onto its
    // stand.
    if (!mark || t->id != d.touchId) return;
    const plat::Point p = t->location(this);
    d.x = p.x;
    d.y = p.y;
    if (t->phase == plat::TouchPhase::Ended || t->phase == plat::TouchPhase::Cancelled) {
        mark = false;
        // Released over nobody, the magazine returns to its stand and stays visible.
        putBookBack(n, true);
    }
}

void GameScene::putBookBack(int n, bool show) {
    const std::shared_ptr<items>& book = n == 1 ? book1 : book2;
    if (!book) return;
    // These are the coordinates buildFurniture uses for the magazines, so the two places have to
    // change together.
    book->setX(cw(n == 1 ? 440 : 450));
    book->setY(ch(n == 1 ? 167 : 197));
    book->setVisible(show);
}

void GameScene::dragStep(int n) {
    const std::shared_ptr<items>& book = n == 1 ? book1 : book2;
    if (!book || !customer) return;
    book->setX(drags_[n - 1].x);
    book->setY(drags_[n - 1].y);
    const plat::Rect bb = book->bounds(this);
    // 0 stands for no assistant. Otherwise the customer at the assistant's current position is
    // passed over below.
    const int heroAt = herose && herose->heros ? herose->rec->positionNum : 0;
    for (auto& s : customer->arrayCust) {
        if (s.empty() || !s.figure) continue;
        DressCust& c = *s.rec;
        const bool seated = c.State == DressState::sitWait || c.State == DressState::Ordered;
        // Takes only a customer who is sitting and waiting or has ordered, and who has no magazine
        // yet.
        if (c.readingState != 0 || !seated || c.positionNum == heroAt) continue;
        // Both rectangles are measured in the scene's coordinates; taken in different spaces they
        // could not be compared.
        if (!bb.intersects(s.figure->bounds(this))) continue;
        c.readingTime = 0;
        // Stores the magazine's number, so 1 or 2 also tells which one the customer holds.
        c.readingState = n;
        putBookBack(n, false);
        (n == 1 ? moveBook1 : moveBook2) = false;
        // The first match in slot order gets the magazine, even if it overlaps several customers.
        return;
    }
}

void GameScene::attachBookTaps() {
    // These listeners do not go through taps_, so hasTap does not report them, and they are
    // attached on level 1 as well.
    if (book1)
        book1->addEventListener(plat::EventType::Touch,
                                [this](plat::Event& e) { clickbook1(static_cast<plat::TouchEvent&>(e)); });
    if (book2)
        book2->addEventListener(plat::EventType::Touch,
                                [this](plat::Event& e) { clickbook2(static_cast<plat::TouchEvent&>(e)); });
}

// Called at set-up and again on each played frame.
void GameScene::hidePromo() { PromoSpot::hide(); }
