/*
 * Runs the jewel shop's customers from the door to a seat and back, driven by the State in each
 * slot's record. The kSteps table picks the method for a seated state, while checkingDestination
 * handles the end of a walk. A customer asks for a piece while her patience runs, tries it on,
 * asks for its box and leaves, or leaves angry. Changing her look drops the pictures held in her
 * record, so a new bubble has to be built after changeCusts1, and the State at that call decides
 * her layer and what follows.
 */
#include "objects/custMainjewel.h"

#include <algorithm>
#include <cmath>

#include "AssetsManager.h"
#include "objects/itemjewels.h"
#include "objects/items.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace {

float cw(double v) { return static_cast<float>(AssetsManager::convertWidth(v)); }
float ch(double v) { return static_cast<float>(AssetsManager::convertHeight(v)); }

// Where each seat is reached: walkway stop (route column), its row on arrival, and the chair node.
struct SeatRoute {
    int destPoint;
    int arrayDest;
    int sitPoint;
};
// Indexed by seatNum - 1. Seats 2 and 3 share the stop of column 2 and part only at their chairs,
// nodes 7 and 8.
constexpr SeatRoute kSeats[5] = {{3, 3, 6}, {2, 2, 7}, {2, 2, 8}, {4, 4, 9}, {5, 5, 10}};

constexpr int kDoorRow = 0;  // route row and column of T1
constexpr float kDoorX = 195, kDoorY = -5;
constexpr float kWalkScale = 1.25f, kBoxScale = 0.78f, kTryScale = 0.8f;

// The walking looks of each way but down (a step down changes no look).
struct WalkLooks {
    Facing way;
    const char* walk;
    const char* withBag;
    const char* idle;
    const char* idleWithBag;
};
constexpr WalkLooks kWalkLooks[] = {
    {Facing::Left, "custLeftWalk", "custLeftWithBag", "custLeftIdle", "custLeftWithBagIdle"},
    {Facing::Right, "custRightWalk", "custRightWithBag", "custRightIdle", "custRightWithBagIdle"},
    {Facing::Up, "custBackWalk", "custBackWithPack", "custBackWalk1", "custBackWithPackIdle"},
};

// addCust sets packNum to 0 and happyMood sets it to 1, so a customer who leaves angry walks
// without a bag.
bool servedLeaver(const JewelCust& c) { return c.State == JewelState::Going && c.packNum >= 1; }

}  // namespace

using S = JewelState;

// States without a row, such as Enter, Sitting, FinishedTry and Going, get no step, and stateStep
// does nothing for them.
const custMainjewel::StateStep custMainjewel::kSteps[] = {
    {S::AskingOrder, &custMainjewel::asking},          {S::AskingPack, &custMainjewel::asking},
    {S::gotJewel, &custMainjewel::gotJewel},           {S::TryJewel, &custMainjewel::tryJewel},
    {S::gotJewelPack, &custMainjewel::gotJewelPack},   {S::happyMood, &custMainjewel::happyMood},
    {S::sitWithAngry, &custMainjewel::sitWithAngry},   {S::giveCoffee, &custMainjewel::giveCoffee},
    {S::cofeeDrinking, &custMainjewel::cofeeDrinking},
};

custMainjewel::custMainjewel(JewelFloor& floor) : CustCrowd(floor), floor_(floor) {
    // Seats are numbered from 1. sitWithAngry puts a seat number back into this list when its
    // customer gets up.
    seatArr = {1, 2, 3, 4, 5};
    jewelArray = {1, 2, 3, 4, 5};
    customerArray = looksForLevel(level());
    floor_.shuffle(seatArr);
    floor_.shuffle(jewelArray);
    floor_.shuffle(customerArray);
    custSpeed = cw(3);
}

custMainjewel::~custMainjewel() = default;

double custMainjewel::price(int itemCount, int variant, int timeNum, int level) {
    // An unknown kind counts with factor 0. With factor 10, variant 2, timeNum 3 and level 4 the
    // price is 20 + 3 + 20 = 43.
    const itemjewels::Kind* k = itemjewels::kindOf(itemCount);
    return static_cast<double>(variant) * (k ? k->priceFactor : 0) + timeNum + 5.0 * level;
}

bool custMainjewel::raise(JewelCust& c, JewelEvent e) {
    const std::optional<JewelState> next = nextState(c.State, e);
    // An event the current state does not take leaves the record untouched.
    if (!next) return false;
    // Saved before State is overwritten, because cofeeDrinking goes back to the wait that the
    // coffee interrupted.
    if (e == JewelEvent::CoffeeGiven) c.readingState = c.State;
    c.State = *next;
    return true;
}

// ---- arrivals

void custMainjewel::doorBeforeArrival() {
    // The test keeps the door sound from playing again for a door that already stands open.
    if (!doorOpen()) openDoor();
}

void custMainjewel::addCust() {
    auto c = std::make_shared<JewelCust>();
    const int look = takeLook();
    custAdding& fig = enterAt(c, look, kDoorRow);
    fig.setScale(kWalkScale);
    c->State = S::Enter;
    c->jewelItem.reset();
    c->totalOrder = 2;
    c->packNum = 0;
    c->seatNum = takeSeat();
    c->custNum = look;

    const int kind = jewelArray.front();
    c->jeweltype = kind;
    std::vector<int>& variants = floor_.kindList(kind);
    floor_.shuffle(variants);
    // Null when the kind has no variants. The bubble then shows no piece, and gotJewel can accept
    // none, since it asks for a handed piece that is not null.
    c->jewelname = variants.empty() ? nullptr : floor_.pieceOf(kind, variants.front());
    // The drawn kind stays out until the list is empty and refilled, so five arrivals starting
    // from a full list wish for five different kinds.
    jewelArray.erase(jewelArray.begin());
    if (jewelArray.empty()) jewelArray = {1, 2, 3, 4, 5};
    floor_.shuffle(jewelArray);
    floor_.shuffle(customerArray);

    // Seat 1 reads row 0; a seat number outside 1..5 would read outside the table.
    const SeatRoute& seat = kSeats[c->seatNum - 1];
    c->destPoint = seat.destPoint;
    c->sitPoint = seat.sitPoint;
    c->arrayDest = seat.arrayDest;
    c->checking = true;
    checkNodes(arrayCust.size() - 1);
}

void custMainjewel::routeStarted(std::size_t slot, const std::string& first) {
    // An arrival whose route begins with T2 shuts the door behind her, and a leaver whose route
    // begins there opens it. changeCusts1 turns ToGoing into Going, so the second case holds only
    // until her look changes.
    const S state = rec(slot).State;
    if (state == S::Enter && first == "T2" && doorOpen())
        showDoor(false);
    else if (state == S::ToGoing && first == "T2" && !doorOpen())
        openDoor();
}

// ---- walking

void custMainjewel::waypointReached(std::size_t slot, const std::string& next) {
    // Serves a leaver who comes to T2 later on her route, not as its first name.
    if (rec(slot).State == S::ToGoing && next == "T2" && !doorOpen()) openDoor();
}

std::string custMainjewel::walkLook(const JewelCust& c, Facing way, bool still) const {
    const bool bag = servedLeaver(c);
    for (const WalkLooks& l : kWalkLooks)
        if (l.way == way) return still ? (bag ? l.idleWithBag : l.idle) : (bag ? l.withBag : l.walk);
    // Reached for Facing::Down, which has no row.
    return {};
}

void custMainjewel::checkingDestination(std::size_t slot) {
    JewelCust& c = rec(slot);
    if (c.State == S::Enter) {
        const FloorNode& chair = floor_.floorNodes().at(static_cast<std::size_t>(c.sitPoint));
        arrayCust[slot].figure->setPosition(chair.x, chair.y);
        // Must be Sitting before the look changes: changeCusts1 then uses the seated layer and
        // calls this method again, which takes the Sitting branch and runs seatStep.
        c.State = S::Sitting;
        changeCusts1("custSitHappy", slot);
    } else if (c.State == S::Sitting) {
        seatStep(slot);
    } else if (c.State == S::Going || c.State == S::ToGoing) {
        // A leaver at the door; "ToGoing" too, so that no leaver can stand at the door for ever.
        if (doorOpen()) showDoor(false);
        if (arrayCust[slot].figure) arrayCust[slot].figure->removeFromParent(true);
        arrayCust[slot].clear();
    }
}

void custMainjewel::changeCusts1(const std::string& look, std::size_t slot) {
    CustSlot<JewelCust>& s = arrayCust[slot];
    if (s.empty()) return;
    JewelCust& c = *s.rec;
    if (c.State == S::ToGoing) c.State = S::Going;
    // Read after ToGoing has become Going, so a leaver is put on the walking layer just as an
    // arrival is.
    const bool walking = c.State == S::Enter || c.State == S::Going;
    refigure(slot, look, walking ? floor_.figureLayer() : floor_.seatedLayer());
    // The pictures on the old figure went with it.
    c.iconName.reset();
    c.custTime.reset();
    c.jewelImage.reset();
    c.cashOnPopup.reset();
    c.packName.reset();
    c.quadName.reset();
    c.coolidetype = false;
    // Only a customer still in Sitting goes on to her first wish here. tryJewel and cofeeDrinking
    // call this method in other states and build their own bubbles afterwards.
    if (c.State == S::Sitting) checkingDestination(slot);
}

void custMainjewel::showDoor(bool open) {
    std::shared_ptr<items>& door = floor_.doorProp();
    if (door) door->removeFromParent(true);
    auto d = std::make_shared<items>(open ? "jeweldoorOpen" : "jeweldoorCloseStill");
    d->setPosition(cw(kDoorX), ch(kDoorY));
    // The prop itself carries the door's state: doorOpen reads 2 as open, and anything else, or no
    // prop, as shut.
    d->nums = open ? 2 : 1;
    floor_.backLayer().addChild(d);
    door = d;
}

void custMainjewel::openDoor() {
    showDoor(true);
    floor_.playSound("door1");
}

bool custMainjewel::doorOpen() const {
    const std::shared_ptr<items>& door = const_cast<JewelFloor&>(floor_).doorProp();
    return door && door->nums == 2;
}

// ---- seated customers

void custMainjewel::stateStep(std::size_t slot) {
    // Read once, so a step that changes the state does not set off the next state's step in the
    // same call.
    const S state = rec(slot).State;
    if (const Step s = stepOf<StateStep>(kSteps, state)) (this->*s)(slot);
}

void custMainjewel::seatStep(std::size_t slot) {
    JewelCust& c = rec(slot);
    // Set before the bubble is built, because setIcon picks the patience picture from it.
    c.timeNum = 1;
    popupAdded(slot);
    if (guided() && floor_.tutorialArrow() && c.jewelname) {
        pointArrow(*c.jewelname, 7, -13);
        floor_.setTutorialPiece(c.jewelname);
    }
    c.State = S::AskingOrder;
}

void custMainjewel::popupAdded(std::size_t slot) {
    const itemjewels::Kind* k = itemjewels::kindOf(rec(slot).jeweltype);
    bubble(slot, k ? k->wishScale : 1, false);
}

void custMainjewel::popupForCashAdded(std::size_t slot) {
    const itemjewels::Kind* k = itemjewels::kindOf(rec(slot).jeweltype);
    bubble(slot, k ? k->boxBubbleScale : 1, true);
}

// A bubble over her head with the wished piece, the patience icon and (for the box) the cash
// icon, and a new drop zone; the patience starts again.
void custMainjewel::bubble(std::size_t slot, float pieceScale, bool withCash) {
    JewelCust& c = rec(slot);
    custAdding& fig = *arrayCust[slot].figure;
    // The old pictures go first, so that the box measured next is that of the figure without its
    // former bubble.
    removePictures(slot);
    const plat::Rect b = fig.bounds(&fig);
    c.iconName = std::make_shared<items>("popupJewel");
    const plat::Rect ib = c.iconName->bounds(c.iconName.get());
    // Centres the bubble and rests its foot on the figure's top: a bubble 60 wide over a figure
    // 100 wide starts 20 in from the left.
    const float bx = b.x + (b.width - ib.width) / 2, by = b.y - ib.height;
    c.iconName->setPosition(bx, by);
    fig.addChild(c.iconName);
    if (c.jewelname) {
        c.jewelImage = std::make_shared<itemjewels>(c.jewelname->stringName, c.jewelname->numCount);
        c.jewelImage->setScale(pieceScale);
        c.jewelImage->setTouchable(false);
        // Measured after scaling and in the figure's space, so the offsets below use the size as
        // shown. The factor 0.8 centres the piece in the bubble's upper four fifths: in a bubble
        // 100 high, a piece 40 high starts 20 below the top.
        const plat::Rect pb = c.jewelImage->bounds(&fig);
        c.jewelImage->setPosition(bx + (ib.width - pb.width) / 2, by + (ib.height * 0.8f - pb.height) / 2);
        fig.addChild(c.jewelImage);
    }
    if (withCash) {
        c.cashOnPopup = std::make_shared<items>("jewelpopupCash");
        c.cashOnPopup->setPosition(bx + cw(2), by + cw(2));
        fig.addChild(c.cashOnPopup);
    }
    // Needs iconName in place, as the patience icon is set at the bubble's right edge.
    setIcon(slot);
    c.quadName = std::make_shared<plat::Quad>(cw(10), ch(75), 0xffffff);
    c.quadName->setPosition(cw(16), ch(-8));
    // Alpha 0 keeps the zone unseen; it serves through its place and size alone.
    c.quadName->setAlpha(0);
    c.quadName->setTouchable(false);
    fig.addChild(c.quadName);
    // A caller that wants an earlier count to go on must restore it after this call, as
    // cofeeDrinking does.
    c.times = 0;
    c.timeEnder = kPatience;
    floor_.playSound("pressbtn");
}

void custMainjewel::setIcon(std::size_t slot) {
    JewelCust& c = rec(slot);
    custAdding& fig = *arrayCust[slot].figure;
    if (c.custTime) c.custTime->removeFromParent(true);
    // Clamped to the pictures "time_0001" to "time_0007", whatever stage timeNum has reached.
    c.custTime = std::make_shared<items>("time_000" + std::to_string(std::clamp(c.timeNum, 1, 7)));
    if (c.iconName) c.custTime->setPosition(c.iconName->x() + c.iconName->width() - cw(14), c.iconName->y() + cw(2));
    fig.addChild(c.custTime);
}

void custMainjewel::removePictures(std::size_t slot) {
    JewelCust& c = rec(slot);
    // Null pictures are skipped, so a repeated call does no harm. packName is not among them;
    // happyMood takes the box down itself.
    for (plat::DisplayObject* p :
         {static_cast<plat::DisplayObject*>(c.custTime.get()), static_cast<plat::DisplayObject*>(c.iconName.get()),
          static_cast<plat::DisplayObject*>(c.quadName.get()), static_cast<plat::DisplayObject*>(c.jewelImage.get()),
          static_cast<plat::DisplayObject*>(c.cashOnPopup.get())})
        if (p) p->removeFromParent(true);
    c.custTime.reset();
    c.iconName.reset();
    c.quadName.reset();
    c.jewelImage.reset();
    c.cashOnPopup.reset();
}

void custMainjewel::nudge(std::size_t slot, float dx, float dy) {
    custAdding& fig = *arrayCust[slot].figure;
    // Moves relative to where she is, so calls come in pairs that cancel: (-3, 2) in gotJewel and
    // giveCoffee, (3, -2) in tryJewel and cofeeDrinking. Changing one of a pair alone would leave
    // her off her chair.
    fig.setPosition(fig.x() + cw(dx), fig.y() + ch(dy));
}

void custMainjewel::scaleFigure(std::size_t slot, float s) { arrayCust[slot].figure->setScale(s); }

// "AskingOrder" and "AskingPack": the patience runs, stage by stage, to anger (never on level 1).
void custMainjewel::asking(std::size_t slot) {
    JewelCust& c = rec(slot);
    ++c.times;
    if (guided()) return;
    if (c.times % kStageFrames == 0) {
        ++c.timeNum;
        setIcon(slot);
    }
    // Tested for equality, so times has to come up to timeEnder in single steps and must not be
    // set beyond it.
    if (c.times == c.timeEnder) {
        removePictures(slot);
        // sitWithAngry counts its 30 steps on the same counter and needs it to start at 0.
        c.times = 0;
        turnAngry(slot);
    }
}

void custMainjewel::turnAngry(std::size_t slot) {
    floor_.playSound("KYA_F");
    rec(slot).State = S::sitWithAngry;
    changeCusts1("custSitAngry", slot);
}

void custMainjewel::gotJewel(std::size_t slot) {
    JewelCust& c = rec(slot);
    if (items* arrow = guided() ? floor_.tutorialArrow() : nullptr) arrow->setVisible(false);
    removePictures(slot);
    c.times = 0;
    // The handed piece must be the very object she wished for; another object of the same kind and
    // variant does not count.
    const bool right = c.jewelItem && c.jewelItem->itemCount == c.jeweltype && c.jewelItem == c.jewelname;
    if (!right) {
        if (c.jewelItem) c.jewelItem->goHome();
        turnAngry(slot);
        return;
    }
    scaleFigure(slot, kTryScale);
    // Priced here because timeNum still holds the stage at which she was served; tryJewel sets it
    // back to 1.
    floor_.setPrice(c.seatNum, price(c.jeweltype, c.jewelname->numCount, c.timeNum, level()));
    floor_.showMirror(c.seatNum, false);
    nudge(slot, -3, 2);
    changeCusts1("custTryJewel", slot);
    // Set after the look change, which thus still runs in gotJewel, a seated state that triggers
    // nothing further.
    c.State = S::TryJewel;
}

void custMainjewel::tryJewel(std::size_t slot) {
    JewelCust& c = rec(slot);
    if (++c.times < 100) return;
    // Any state but Sitting will do for the look change below; Sitting would lead into seatStep
    // and a fresh first wish.
    c.State = S::FinishedTry;
    scaleFigure(slot, kWalkScale);
    nudge(slot, 3, -2);
    if (c.jewelItem) c.jewelItem->goHome();
    floor_.showMirror(c.seatNum, true);
    changeCusts1("custSitHappy", slot);
    // A draw of 0.3 gives 1 and one of 0.7 gives 2, so draws below a half allow a second wish.
    // totalOrder drops to 1 once that wish is made, which limits her to one.
    const int r = static_cast<int>(std::floor(1 + floor_.random01() * 2));
    if (r == 1 && c.totalOrder == 2 && level() >= 7) {
        selectingOtherNecklace(slot);
        return;
    }
    c.timeNum = 1;
    popupForCashAdded(slot);
    if (items* arrow = guided() ? floor_.tutorialArrow() : nullptr) arrow->setVisible(true);
    c.State = S::AskingPack;
}

void custMainjewel::selectingOtherNecklace(std::size_t slot) {
    JewelCust& c = rec(slot);
    std::vector<int>& variants = floor_.kindList(c.jeweltype);
    floor_.shuffle(variants);
    std::shared_ptr<itemjewels> p = variants.empty() ? nullptr : floor_.pieceOf(c.jeweltype, variants.front());
    c.timeNum = 1;
    // With no other piece drawn she keeps her first wish and goes straight on to asking for its
    // box.
    if (!p || p == c.jewelname) {
        popupForCashAdded(slot);
        c.State = S::AskingPack;
        return;
    }
    c.totalOrder = 1;
    // Replaced before popupAdded, since the bubble draws whatever jewelname points to.
    c.jewelname = p;
    popupAdded(slot);
    c.State = S::AskingOrder;
}

void custMainjewel::gotJewelPack(std::size_t slot) {
    JewelCust& c = rec(slot);
    if (items* arrow = guided() ? floor_.tutorialArrow() : nullptr) arrow->setVisible(false);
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
    // Held up in front of her, above the counter's top, where the player sees it.
    c.packName->setPosition(cw(10), ch(20));
    c.packName->setTouchable(false);
    fig.addChild(c.packName);
    floor_.playSound("E_F");
    // Her look stays as it is for now, because changeCusts1 would clear packName; happyMood
    // changes it after 20 steps, counted from the 0 set above.
    c.State = S::happyMood;
}

void custMainjewel::happyMood(std::size_t slot) {
    JewelCust& c = rec(slot);
    if (++c.times < 20) return;
    scaleFigure(slot, kBoxScale);
    if (c.packName) c.packName->removeFromParent(true);
    // Reset as well as removed, so the record does not keep a picture that is no longer shown.
    c.packName.reset();
    changeCusts1("custWalkWithPackNew", slot);
    c.packNum = 1;
    c.times = 0;
    // The cash pile is found by seat number and shows once she gets up. Her seat does not go back
    // into seatArr here, as it does in sitWithAngry.
    plat::DisplayObject& pile = floor_.cashPile(c.seatNum);
    if (guided()) pointArrow(pile, 0, -20);
    pile.setVisible(true);
    startLeaving(slot);
}

void custMainjewel::sitWithAngry(std::size_t slot) {
    JewelCust& c = rec(slot);
    if (++c.times < 30) return;
    // An angry customer leaves no cash at the seat, so it is free again as soon as she gets up.
    seatArr.push_back(c.seatNum);
    scaleFigure(slot, kWalkScale);
    startLeaving(slot);
}

void custMainjewel::startLeaving(std::size_t slot) {
    JewelCust& c = rec(slot);
    c.destPoint = kDoorRow;
    c.arrayDest = kDoorRow;
    c.checking = true;
    // In place before checkNodes, because routeStarted and waypointReached open the door for a
    // leaver only in ToGoing.
    c.State = S::ToGoing;
    checkNodes(slot);
}

void custMainjewel::giveCoffee(std::size_t slot) {
    JewelCust& c = rec(slot);
    // Her patience is put aside so that times can count the drinking. timeNum is left alone, so
    // the stage shown and the count resume together.
    c.times1 = c.times;
    c.times = 0;
    removePictures(slot);
    scaleFigure(slot, kBoxScale);
    nudge(slot, -3, 2);
    c.State = S::cofeeDrinking;
    changeCusts1("custCoffee", slot);
}

void custMainjewel::cofeeDrinking(std::size_t slot) {
    JewelCust& c = rec(slot);
    if (++c.times < 100) return;
    c.times = c.times1;
    changeCusts1("custSitHappy", slot);
    // Put back only after the look change, which therefore still runs in cofeeDrinking and builds
    // no bubble of its own.
    c.State = c.readingState;
    scaleFigure(slot, kWalkScale);
    nudge(slot, 3, -2);
    if (c.State == S::AskingPack) {
        popupForCashAdded(slot);
    } else {
        c.State = S::AskingOrder;  // coffee is only taken during the two waits
        popupAdded(slot);
    }
    // Restored again because the bubble has just set times to 0. A customer served coffee at count
    // 300 goes on from 300 after her 100 steps of drinking.
    c.times = c.times1;
}
