#include "objects/custMainjewel.h"

#include <algorithm>
#include <cmath>

#include "AssetsManager.h"
#include "jewelery/GameSceneJewel.h"
#include "objects/FigureAnchor.h"
#include "objects/itemjewels.h"
#include "objects/items.h"
#include "objects/tileNodesJewel.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "utils/GameVars.h"

namespace {

float cw(double v) { return static_cast<float>(AssetsManager::convertWidth(v)); }
float ch(double v) { return static_cast<float>(AssetsManager::convertHeight(v)); }

// Where each seat is reached: walkway stop (route column), its row on arrival, and the chair node.
struct SeatRoute {
    int destPoint;
    int arrayDest;
    int sitPoint;
};
constexpr SeatRoute kSeats[5] = {{3, 3, 6}, {2, 2, 7}, {2, 2, 8}, {4, 4, 9}, {5, 5, 10}};

constexpr int kDoorRow = 0;    // route row and column of T1
constexpr float kDoorX = 195, kDoorY = -5;
constexpr float kWalkScale = 1.25f, kBoxScale = 0.78f, kTryScale = 0.8f;

// Directions of the walking looks: 1 left, 2 right, 3 back.
struct WalkLooks {
    const char* walk;
    const char* withBag;
    const char* idle;
    const char* idleWithBag;
};
constexpr WalkLooks kWalkLooks[4] = {
    {"", "", "", ""},
    {"custLeftWalk", "custLeftWithBag", "custLeftIdle", "custLeftWithBagIdle"},
    {"custRightWalk", "custRightWithBag", "custRightIdle", "custRightWithBagIdle"},
    {"custBackWalk", "custBackWithPack", "custBackWalk1", "custBackWithPackIdle"},
};

bool servedLeaver(const CustRecord& c) { return c.State == "Going" && c.packNum >= 1; }

int facing(const CustRecord& c)
{
    return c.walkItem1 ? 1 : c.walkItem2 ? 2 : c.walkItem3 ? 3 : 0;
}

void setFacing(CustRecord& c, int direction)
{
    c.walkItem1 = direction == 1;
    c.walkItem2 = direction == 2;
    c.walkItem3 = direction == 3;
    c.walkItem4 = direction == 4;
}

} // namespace

const custMainjewel::StateStep custMainjewel::kSteps[] = {
    {"AskingOrder", &custMainjewel::asking},   {"AskingPack", &custMainjewel::asking},
    {"gotJewel", &custMainjewel::gotJewel},    {"TryJewel", &custMainjewel::tryJewel},
    {"gotJewelPack", &custMainjewel::gotJewelPack}, {"happyMood", &custMainjewel::happyMood},
    {"sitWithAngry", &custMainjewel::sitWithAngry}, {"giveCoffee", &custMainjewel::giveCoffee},
    {"cofeeDrinking", &custMainjewel::cofeeDrinking},
};

custMainjewel::custMainjewel(GameSceneJewel& game) : game_class(game)
{
    seatArr = {1, 2, 3, 4, 5};
    jewelArray = {1, 2, 3, 4, 5};
    customerArray = looksForLevel(GameVars::jewellevel);
    game_class.shuffle(seatArr);
    game_class.shuffle(jewelArray);
    game_class.shuffle(customerArray);
    custSpeed = cw(3);
}

custMainjewel::~custMainjewel() = default;

std::vector<int> custMainjewel::looksForLevel(int level)
{
    if (level < 4)
        return {3, 2, 1};
    if (level <= 7)
        return {3, 2, 1, 4};
    return {3, 2, 1, 4, 5, 6};
}

double custMainjewel::price(int itemCount, int variant, int timeNum, int level)
{
    const itemjewels::Kind* k = itemjewels::kindOf(itemCount);
    return static_cast<double>(variant) * (k ? k->priceFactor : 0) + timeNum + 5.0 * level;
}

bool custMainjewel::guided() const { return GameVars::jewellevel == 1; }

bool custMainjewel::allLeft() const
{
    for (const CustSlot& s : arrayCust)
        if (!s.empty())
            return false;
    return true;
}

custAdding* custMainjewel::figure(std::size_t slot) const
{
    return slot < arrayCust.size() ? arrayCust[slot].figure.get() : nullptr;
}

// ---- one frame

void custMainjewel::custActions()
{
    spawn();
    custAct();
    movingCusts();
}

void custMainjewel::spawn()
{
    if (custEnterStart || seatArr.empty() || game_class.reachTimeUp)
        return;
    ++custTimes;
    if (custEnterTime - custTimes >= 20 && allLeft()) {
        custEnterTime = 11;
        custTimes = 0;
    }
    if (custTimes == custEnterTime - 8 && !doorOpen()) {
        showDoor(true);
        AssetsManager::playSound("door1");
    }
    if (custTimes != custEnterTime)
        return;
    addCust();
    custTimes = 0;
    if (guided()) {
        custEnterStart = true;
        return;
    }
    const int level = GameVars::jewellevel;
    const double base = level < 4 ? 200 : level <= 5 ? 150 : 100;
    custEnterTime = static_cast<int>(std::floor(base + game_class.random01() * 100));
}

void custMainjewel::addCust()
{
    auto c = std::make_shared<CustRecord>();
    const int look = customerArray.front();
    auto fig = std::make_shared<custAdding>("custFrontWalk", look, 0, c);
    game_class.Bg1->addChild(fig);
    fig->anchorFeet();
    const FloorNode& door = game_class.tileSprite1.at(0);
    fig->setPosition(door.x, door.y);
    fig->setScale(kWalkScale);
    c->currentNode = kDoorRow;
    c->State = "Enter";
    c->walk = true;
    c->jewelItem.reset();
    c->totalOrder = 2;
    c->packNum = 0;

    c->seatNum = seatArr.front();
    seatArr.erase(seatArr.begin());
    if (!seatArr.empty())
        game_class.shuffle(seatArr);

    c->custNum = look;
    customerArray.erase(customerArray.begin());
    if (customerArray.empty())
        customerArray = looksForLevel(GameVars::jewellevel);

    const int kind = jewelArray.front();
    c->jeweltype = kind;
    std::vector<int>& variants = game_class.kindList(kind);
    game_class.shuffle(variants);
    c->jewelname = variants.empty() ? nullptr : game_class.pieceOf(kind, variants.front());
    jewelArray.erase(jewelArray.begin());
    if (jewelArray.empty())
        jewelArray = {1, 2, 3, 4, 5};
    game_class.shuffle(jewelArray);
    game_class.shuffle(customerArray);

    setFacing(*c, 0);
    const SeatRoute& seat = kSeats[c->seatNum - 1];
    c->destPoint = seat.destPoint;
    c->sitPoint = seat.sitPoint;
    c->arrayDest = seat.arrayDest;
    arrayCust.push_back(CustSlot{c, fig});
    c->checking = true;
    checkNodes(arrayCust.size() - 1);
}

void custMainjewel::checkNodes(std::size_t slot)
{
    CustRecord& c = rec(slot);
    if (!c.checking)
        return;
    const std::string& entry = RouteTable::cell(game_class.arraySpriteArr1, c.currentNode, c.destPoint);
    const std::string name =
        c.route.start(entry, game_class.tileSprite1, tileNodesJewel::table().stopName(c.destPoint));
    if (c.State == "Enter" && name == "T2" && doorOpen())
        showDoor(false);
    else if (c.State == "ToGoing" && name == "T2" && !doorOpen()) {
        showDoor(true);
        AssetsManager::playSound("door1");
    }
    c.walk = true;
    c.checking = false;
}

// ---- walking

void custMainjewel::movingCusts()
{
    const std::size_t count = arrayCust.size();
    for (std::size_t i = 0; i < count; ++i)
        if (!arrayCust[i].empty() && arrayCust[i].figure && rec(i).walk)
            walkOne(i);
}

void custMainjewel::walkOne(std::size_t slot)
{
    CustRecord& c = rec(slot);
    custAdding* fig = arrayCust[slot].figure.get();
    float x = fig->x(), y = fig->y();
    const WalkStep st = c.route.step(x, y, custSpeed, game_class.tileSprite1);
    fig->setPosition(x, y);
    if (st.left)
        face(slot, 1);
    if (st.right)
        face(slot, 2);
    if (st.up)
        face(slot, 3);
    if (st.reachedWaypoint && c.State == "ToGoing" && st.nextName == "T2" && !doorOpen()) {
        showDoor(true);
        AssetsManager::playSound("door1");
    }
    if (!st.arrived)
        return;
    c.currentNode = c.arrayDest;
    setFacing(c, 0);
    c.walk = false;
    checkingDestination(slot);
}

// Turns a walker to a direction, with a new figure, unless she faces it already.
void custMainjewel::face(std::size_t slot, int direction)
{
    CustRecord& c = rec(slot);
    if (facing(c) == direction)
        return;
    const WalkLooks& l = kWalkLooks[direction];
    changeCusts1(servedLeaver(c) ? l.withBag : l.walk, slot);
    setFacing(c, direction);
}

void custMainjewel::checkingDestination(std::size_t slot)
{
    CustRecord& c = rec(slot);
    if (c.State == "Enter") {
        const FloorNode& chair = game_class.tileSprite1.at(static_cast<std::size_t>(c.sitPoint));
        arrayCust[slot].figure->setPosition(chair.x, chair.y);
        c.State = "Sitting";
        changeCusts1("custSitHappy", slot);
    } else if (c.State == "Sitting") {
        seatStep(slot);
    } else if (c.State == "Going" || c.State == "ToGoing") {
        // A leaver at the door; "ToGoing" too, so that no leaver can stand at the door for ever.
        if (doorOpen())
            showDoor(false);
        if (arrayCust[slot].figure)
            arrayCust[slot].figure->removeFromParent(true);
        arrayCust[slot].clear();
    }
}

void custMainjewel::changeCusts1(const std::string& look, std::size_t slot)
{
    CustSlot& s = arrayCust[slot];
    if (s.empty())
        return;
    CustRecord& c = *s.rec;
    std::shared_ptr<custAdding> old = s.figure;
    float x = 0, y = 0, sx = kWalkScale, sy = kWalkScale;
    if (old) {
        x = old->x();
        y = old->y();
        sx = old->scaleX();
        sy = old->scaleY();
        AssetsManager::destroyAnimation(old->frameName);
        old->removeFromParent(true);
    }
    if (c.State == "ToGoing")
        c.State = "Going";
    auto fig = std::make_shared<custAdding>(look, c.custNum, c.packNum, s.rec);
    const bool walking = c.State == "Enter" || c.State == "Going";
    (walking ? game_class.Bg1 : game_class.Bg4)->addChild(fig);
    fig->anchorFeet();
    fig->setPosition(x, y);
    fig->setScaleX(sx);
    fig->setScaleY(sy);
    // The pictures on the old figure went with it.
    c.iconName.reset();
    c.custTime.reset();
    c.jewelImage.reset();
    c.cashOnPopup.reset();
    c.packName.reset();
    c.quadName.reset();
    c.coolidetype = false;
    s.figure = fig;
    if (c.State == "Sitting")
        checkingDestination(slot);
}

void custMainjewel::showDoor(bool open)
{
    if (game_class.door)
        game_class.door->removeFromParent(true);
    auto d = std::make_shared<items>(open ? "jeweldoorOpen" : "jeweldoorCloseStill");
    d->setPosition(cw(kDoorX), ch(kDoorY));
    d->nums = open ? 2 : 1;
    game_class.Bg->addChild(d);
    game_class.door = d;
}

bool custMainjewel::doorOpen() const { return game_class.door && game_class.door->nums == 2; }

void custMainjewel::pausegames() { swapWalkLooks(true); }

void custMainjewel::unpausegames() { swapWalkLooks(false); }

// Walkers facing a way take its still look while play halts, and its walk again after.
void custMainjewel::swapWalkLooks(bool still)
{
    for (std::size_t i = 0; i < arrayCust.size(); ++i) {
        if (arrayCust[i].empty() || !rec(i).walk || facing(rec(i)) == 0)
            continue;
        const WalkLooks& l = kWalkLooks[facing(rec(i))];
        const bool bag = servedLeaver(rec(i));
        changeCusts1(still ? (bag ? l.idleWithBag : l.idle) : (bag ? l.withBag : l.walk), i);
    }
}

void custMainjewel::clearIntervals()
{
    for (CustSlot& s : arrayCust) {
        if (s.figure)
            s.figure->removeFromParent(true);
        s.clear();
    }
    arrayCust.clear();
}

// ---- seated customers

void custMainjewel::custAct()
{
    const std::size_t count = arrayCust.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (arrayCust[i].empty() || !arrayCust[i].figure)
            continue;
        const std::string state = rec(i).State;
        for (const StateStep& s : kSteps)
            if (state == s.state) {
                (this->*s.step)(i);
                break;
            }
    }
}

void custMainjewel::seatStep(std::size_t slot)
{
    CustRecord& c = rec(slot);
    c.timeNum = 1;
    popupAdded(slot);
    if (guided() && game_class.arrow && c.jewelname) {
        game_class.pointArrowAt(*c.jewelname, 7, -13);
        game_class.arrow->setVisible(true);
        game_class.forlevel1jewel = c.jewelname;
    }
    c.State = "AskingOrder";
}

void custMainjewel::popupAdded(std::size_t slot)
{
    const itemjewels::Kind* k = itemjewels::kindOf(rec(slot).jeweltype);
    bubble(slot, k ? k->wishScale : 1, false);
}

void custMainjewel::popupForCashAdded(std::size_t slot)
{
    const itemjewels::Kind* k = itemjewels::kindOf(rec(slot).jeweltype);
    bubble(slot, k ? k->boxBubbleScale : 1, true);
}

// A bubble over her head with the wished piece, the patience icon and (for the box) the cash
// icon, and a new drop zone; the patience starts again.
void custMainjewel::bubble(std::size_t slot, float pieceScale, bool withCash)
{
    CustRecord& c = rec(slot);
    custAdding& fig = *arrayCust[slot].figure;
    removePictures(slot);
    const plat::Rect b = fig.bounds(&fig);
    c.iconName = std::make_shared<items>("popupJewel");
    const plat::Rect ib = c.iconName->bounds(c.iconName.get());
    const float bx = b.x + (b.width - ib.width) / 2, by = b.y - ib.height;
    c.iconName->setPosition(bx, by);
    fig.addChild(c.iconName);
    if (c.jewelname) {
        c.jewelImage = std::make_shared<itemjewels>(c.jewelname->stringName, c.jewelname->numCount);
        c.jewelImage->setScale(pieceScale);
        c.jewelImage->setTouchable(false);
        const plat::Rect pb = c.jewelImage->bounds(&fig);
        c.jewelImage->setPosition(bx + (ib.width - pb.width) / 2, by + (ib.height * 0.8f - pb.height) / 2);
        fig.addChild(c.jewelImage);
    }
    if (withCash) {
        c.cashOnPopup = std::make_shared<items>("jewelpopupCash");
        c.cashOnPopup->setPosition(bx + cw(2), by + cw(2));
        fig.addChild(c.cashOnPopup);
    }
    setIcon(slot);
    c.quadName = std::make_shared<plat::Quad>(cw(10), ch(75), 0xffffff);
    c.quadName->setPosition(cw(16), ch(-8));
    c.quadName->setAlpha(0);
    c.quadName->setTouchable(false);
    fig.addChild(c.quadName);
    c.times = 0;
    c.timeEnder = kPatience;
    AssetsManager::playSound("pressbtn");
}

void custMainjewel::setIcon(std::size_t slot)
{
    CustRecord& c = rec(slot);
    custAdding& fig = *arrayCust[slot].figure;
    if (c.custTime)
        c.custTime->removeFromParent(true);
    c.custTime = std::make_shared<items>("time_000" + std::to_string(std::clamp(c.timeNum, 1, 7)));
    if (c.iconName)
        c.custTime->setPosition(c.iconName->x() + c.iconName->width() - cw(14), c.iconName->y() + cw(2));
    fig.addChild(c.custTime);
}

void custMainjewel::removePictures(std::size_t slot)
{
    CustRecord& c = rec(slot);
    for (plat::DisplayObject* p : {static_cast<plat::DisplayObject*>(c.custTime.get()),
                                   static_cast<plat::DisplayObject*>(c.iconName.get()),
                                   static_cast<plat::DisplayObject*>(c.quadName.get()),
                                   static_cast<plat::DisplayObject*>(c.jewelImage.get()),
                                   static_cast<plat::DisplayObject*>(c.cashOnPopup.get())})
        if (p)
            p->removeFromParent(true);
    c.custTime.reset();
    c.iconName.reset();
    c.quadName.reset();
    c.jewelImage.reset();
    c.cashOnPopup.reset();
}

void custMainjewel::nudge(std::size_t slot, float dx, float dy)
{
    custAdding& fig = *arrayCust[slot].figure;
    fig.setPosition(fig.x() + cw(dx), fig.y() + ch(dy));
}

void custMainjewel::scaleFigure(std::size_t slot, float s) { arrayCust[slot].figure->setScale(s); }

// "AskingOrder" and "AskingPack": the patience runs, stage by stage, to anger (never on level 1).
void custMainjewel::asking(std::size_t slot)
{
    CustRecord& c = rec(slot);
    ++c.times;
    if (guided())
        return;
    if (c.times % kStageFrames == 0) {
        ++c.timeNum;
        setIcon(slot);
    }
    if (c.times == c.timeEnder) {
        removePictures(slot);
        c.times = 0;
        turnAngry(slot);
    }
}

void custMainjewel::turnAngry(std::size_t slot)
{
    AssetsManager::playSound("KYA_F");
    rec(slot).State = "sitWithAngry";
    changeCusts1("custSitAngry", slot);
}

void custMainjewel::gotJewel(std::size_t slot)
{
    CustRecord& c = rec(slot);
    if (guided() && game_class.arrow)
        game_class.arrow->setVisible(false);
    removePictures(slot);
    c.times = 0;
    const bool right = c.jewelItem && c.jewelItem->itemCount == c.jeweltype && c.jewelItem == c.jewelname;
    if (!right) {
        if (c.jewelItem)
            c.jewelItem->goHome();
        turnAngry(slot);
        return;
    }
    scaleFigure(slot, kTryScale);
    const std::size_t seat = static_cast<std::size_t>(c.seatNum - 1);
    game_class.cashScore.at(seat) = price(c.jeweltype, c.jewelname->numCount, c.timeNum, GameVars::jewellevel);
    game_class.mirrorArr.at(seat)->setVisible(false);
    nudge(slot, -3, 2);
    changeCusts1("custTryJewel", slot);
    c.State = "TryJewel";
}

void custMainjewel::tryJewel(std::size_t slot)
{
    CustRecord& c = rec(slot);
    if (++c.times < 100)
        return;
    c.State = "FinishedTry";
    scaleFigure(slot, kWalkScale);
    nudge(slot, 3, -2);
    if (c.jewelItem)
        c.jewelItem->goHome();
    game_class.mirrorArr.at(static_cast<std::size_t>(c.seatNum - 1))->setVisible(true);
    changeCusts1("custSitHappy", slot);
    const int r = static_cast<int>(std::floor(1 + game_class.random01() * 2));
    if (r == 1 && c.totalOrder == 2 && GameVars::jewellevel >= 7) {
        selectingOtherNecklace(slot);
        return;
    }
    c.timeNum = 1;
    popupForCashAdded(slot);
    if (guided() && game_class.arrow)
        game_class.arrow->setVisible(true);
    c.State = "AskingPack";
}

void custMainjewel::selectingOtherNecklace(std::size_t slot)
{
    CustRecord& c = rec(slot);
    std::vector<int>& variants = game_class.kindList(c.jeweltype);
    game_class.shuffle(variants);
    std::shared_ptr<itemjewels> p = variants.empty() ? nullptr : game_class.pieceOf(c.jeweltype, variants.front());
    c.timeNum = 1;
    if (!p || p == c.jewelname) {
        popupForCashAdded(slot);
        c.State = "AskingPack";
        return;
    }
    c.totalOrder = 1;
    c.jewelname = p;
    popupAdded(slot);
    c.State = "AskingOrder";
}

void custMainjewel::gotJewelPack(std::size_t slot)
{
    CustRecord& c = rec(slot);
    if (guided() && game_class.arrow)
        game_class.arrow->setVisible(false);
    removePictures(slot);
    c.times = 0;
    const bool right = c.jewelItem && c.jewelItem->itemCount == c.jeweltype && c.jewelItem == c.jewelname;
    if (!right) {
        turnAngry(slot);
        return;
    }
    custAdding& fig = *arrayCust[slot].figure;
    c.packName = std::make_shared<plat::Image>(AssetsManager::getTexture("jewelpack_0002"));
    c.packName->setScale(0.3f);
    c.packName->setPosition(cw(10), ch(45));
    c.packName->setTouchable(false);
    fig.addChild(c.packName);
    AssetsManager::playSound("E_F");
    c.State = "happyMood";
}

void custMainjewel::happyMood(std::size_t slot)
{
    CustRecord& c = rec(slot);
    if (++c.times < 20)
        return;
    scaleFigure(slot, kBoxScale);
    if (c.packName)
        c.packName->removeFromParent(true);
    c.packName.reset();
    changeCusts1("custWalkWithPackNew", slot);
    c.packNum = 1;
    c.times = 0;
    const std::size_t seat = static_cast<std::size_t>(c.seatNum - 1);
    if (guided() && game_class.arrow) {
        game_class.pointArrowAt(*game_class.cashArr.at(seat), 0, -20);
        game_class.arrow->setVisible(true);
    }
    game_class.cashArr.at(seat)->setVisible(true);
    startLeaving(slot);
}

void custMainjewel::sitWithAngry(std::size_t slot)
{
    CustRecord& c = rec(slot);
    if (++c.times < 30)
        return;
    seatArr.push_back(c.seatNum);
    scaleFigure(slot, kWalkScale);
    startLeaving(slot);
}

void custMainjewel::startLeaving(std::size_t slot)
{
    CustRecord& c = rec(slot);
    c.destPoint = kDoorRow;
    c.arrayDest = kDoorRow;
    c.checking = true;
    c.State = "ToGoing";
    checkNodes(slot);
}

void custMainjewel::giveCoffee(std::size_t slot)
{
    CustRecord& c = rec(slot);
    c.times1 = c.times;
    c.times = 0;
    removePictures(slot);
    scaleFigure(slot, kBoxScale);
    nudge(slot, -3, 2);
    c.State = "cofeeDrinking";
    changeCusts1("custCoffee", slot);
}

void custMainjewel::cofeeDrinking(std::size_t slot)
{
    CustRecord& c = rec(slot);
    if (++c.times < 100)
        return;
    c.times = c.times1;
    changeCusts1("custSitHappy", slot);
    c.State = c.readingState;
    scaleFigure(slot, kWalkScale);
    nudge(slot, 3, -2);
    if (c.State == "AskingPack") {
        popupForCashAdded(slot);
    } else {
        c.State = "AskingOrder";  // coffee is only taken during the two waits
        popupAdded(slot);
    }
    c.times = c.times1;
}
