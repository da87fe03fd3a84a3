/*
 * Each played frame carries the assistant one step through an order: heroActions takes the head of
 * the scene's queues, looks up a route, walks it, applies what arriving means and waits before
 * removing the order. While an order runs startActions stays true, and walk tells the walking part
 * from the waiting part. An escorted customer is tied to the order as the walk starts, chosen by
 * where the assistant then stands. A change of pose replaces the whole figure, so its service
 * fields must be carried over.
 */
#include "objects/hero.h"

#include "AssetsManager.h"
#include "objects/FigureAnchor.h"
#include "objects/OrderTarget.h"
#include "objects/heroAdd.h"
#include "objects/items.h"
#include "platform/app/Trace.h"
#include "scenes/GameScene.h"
#include "utils/GameVars.h"

namespace {

constexpr int kLeft = 1, kRight = 2, kUp = 3, kDown = 4;
constexpr int kKindDress = 1, kKindRoom = 2, kKindCounter = 3, kKindCustomer = 4;
constexpr int kWaitFrames = 10;
constexpr int kRoom1Column = 24;   // route column of T25, the assistant at room 1
constexpr int kRoomCodeOffset = 13; // room column - 13 = location code 11..13
constexpr int kRoomNumOffset = 19;  // room column - 19 = the customer's dressRoomNum 5..7

bool isBag(int kind) { return kind >= 6 && kind <= 8; }

} // namespace

hero::hero(GameScene& scene) : scene_(scene)
{
    speed = static_cast<float>(AssetsManager::convertWidth(4));
    heros = std::make_shared<heroAdd>("HeroLeftIdle", GameScene::Paused);
    heros->setTouchable(false);
    anchorAtFeet(*heros);
    if (!scene_.tileSprite.empty()) // T1
        heros->setPosition(scene_.tileSprite[0].x, scene_.tileSprite[0].y);
    if (scene_.Bg1)
        scene_.Bg1->addChild(heros);
    scene_.currentNode = 0;
}

void hero::heroActions()
{
    if (!heros)
        return;
    // startActions stays set until the wait is over, so the order still at the head of the queue
    // isn't started twice.
    if (!scene_.arraySelect.empty() && !startActions && !walk) {
        startOrder();
        startActions = true;
    }
    if (walk)
        walkFrame();
    // The frame that arrives falls through to here and counts as the first of the ten waiting
    // frames.
    if (!walk && startActions)
        waitAtTarget();
}

void hero::startOrder()
{
    const int column = scene_.arraySelect.front();
    const OrderTarget& q = scene_.arrayMovieName.front();
    const std::string& entry = RouteTable::cell(scene_.arraySpriteArr, scene_.currentNode, column);
    // Columns count from 0 and node names from 1, so column 24 walks to T25.
    route.start(entry, scene_.tileSprite, "T" + std::to_string(column + 1));
    scene_.destNode = route.destNode;
    // This has to precede the walk: positionNum still names the stop being left, and tookDress
    // picks the figure for the first turn.
    handOver(q, column);
    walk = true;
}

// Looks for a customer at the assistant's present stop in the state this kind of target can serve,
// and escorts them. If there is none, the assistant still walks, but alone and without marking the
// target as taken.
void hero::handOver(const OrderTarget& q, int column)
{
    const int kind = q.kind();
    auto escort = [&](const std::shared_ptr<CustRecord>& c, const char* state) {
        heros->custAds = c;
        c->State = state;
        c->checking = true;
    };
    if (kind == kKindDress && !q.prop->fill) {
        if (auto c = firstCustomer(heros->positionNum, "Ordered")) {
            escort(c, "GoingtoWalk");
            q.prop->fill = true;
        }
    } else if (kind == kKindRoom && !q.prop->fill) {
        if (auto c = firstCustomer(heros->positionNum, "AskDressingRoom")) {
            // Column 24 gives room 1, which fills props 1 and 4; column 26 gives room 3 and props
            // 3 and 6.
            const int room = column - kRoom1Column + 1;
            for (int i : {room, room + 3})
                if (auto& p = scene_.dressingRoom(i))
                    p->fill = true;
            escort(c, "GoingtoDressCounter");
            heros->tookDress = true;
        }
    } else if ((kind == kKindCounter || isBag(kind)) && !(scene_.counter && scene_.counter->fill)) {
        if (auto c = firstCustomer(heros->positionNum, "AskCashCounter")) {
            escort(c, "GoingtoCashCounter");
            if (kind == kKindCounter)
                q.prop->fill = true;
        }
    } else if (kind == kKindRoom && heros->positionNum >= 2 && heros->positionNum <= 7) {
        // Reached for a room already taken when the assistant comes from a stand: column 24 looks
        // for a customer at location 11 who wants another dress. Nobody is escorted, which is how
        // arriveAt knows the dress is to be handed over.
        if (firstCustomer(column - kRoomCodeOffset, "AskingNextDress"))
            heros->tookDress = true;
    }
}

void hero::walkFrame()
{
    float x = heros->x();
    float y = heros->y();
    const WalkStep s = route.step(x, y, speed, scene_.tileSprite);
    heros->setPosition(x, y);
    if (s.left)
        turn(kLeft);
    if (s.right)
        turn(kRight);
    if (s.up)
        turn(kUp);
    if (s.down)
        turn(kDown);
    scene_.destNode = route.destNode;
    if (s.arrived)
        arrive();
}

// Rebuilding only on a change of direction lets the walk clip run on; a new figure each frame
// would keep it at its start.
void hero::turn(int dir)
{
    if (direction() == dir)
        return;
    changeheros(walkFigure(dir));
    setDirection(dir);
}

std::string hero::walkFigure(int dir) const
{
    const bool dress = heros && heros->tookDress;
    switch (dir) {
    case kLeft: return dress ? "HeroLeftWalkWithBagDress" : "HeroLeftWalk";
    case kRight: return dress ? "HeroRightWalkWithBagDress" : "HeroRightWalk";
    case kUp: return dress ? "HeroBackWalkWithBagDress" : "HeroBackWalk";
    case kDown: return "HeroFrontWalk"; // there is no figure with a dress facing down
    default: return {};
    }
}

std::string hero::stillFigure(int dir) const
{
    const bool dress = heros && heros->tookDress;
    switch (dir) {
    case kLeft: return dress ? "HeroLeftIdleWithBagDress" : "HeroLeftIdle";
    case kRight: return dress ? "HeroRightIdleWithBagDress" : "HeroRightIdle";
    case kUp: return dress ? "HeroBackIdleWithBagDress" : "HeroBackIdle";
    case kDown: return "HeroFrontIdle";
    default: return {};
    }
}

int hero::direction() const
{
    return walkItem1 ? kLeft : walkItem2 ? kRight : walkItem3 ? kUp : walkItem4 ? kDown : 0;
}

void hero::setDirection(int dir)
{
    walkItem1 = dir == kLeft;
    walkItem2 = dir == kRight;
    walkItem3 = dir == kUp;
    walkItem4 = dir == kDown;
}

void hero::arrive()
{
    if (!scene_.arrayDest.empty())
        scene_.currentNode = scene_.arrayDest.front();
    // With no direction set, the first turn of the next walk builds a walking figure even when it
    // goes the same way as the last.
    setDirection(0);
    if (!scene_.arrayMovieName.empty())
        arriveAt(scene_.arrayMovieName.front(), scene_.arraySelect.front());
    heros->times = 0;
    walk = false;
}

void hero::arriveAt(const OrderTarget& q, int column)
{
    const int kind = q.kind();
    if (kind == kKindRoom) {
        changeheros("HeroFrontIdle");
        heros->positionNum = column - kRoomCodeOffset;
        // A dress carried without an escort is for the customer inside: column 24 matches
        // dressRoomNum 5. dressNum must be read here, before it is cleared below.
        if (heros->tookDress && !heros->custAds) {
            for (const auto& c : customers())
                if (c->dressRoomNum == column - kRoomNumOffset && c->State == "AskingNextDress") {
                    c->dressTook = heros->dressNum;
                    c->walktimes = 0;
                    c->State = "gotDress";
                    break;
                }
        }
        heros->dressNum = 0;
        heros->tookDress = false;
    } else if (kind == kKindDress) {
        // Stand 1 becomes location 2, since code 1 is the counter.
        heros->positionNum = q.prop->posNum + 1;
        changeheros("HeroFrontIdle");
        heros->dressNum = q.prop->dressNum;
        // On level 1, once a dress is fetched with nobody escorted, the arrow moves to the room
        // and the room gets its tap handler.
        if (GameVars::level == 1 && !heros->custAds && scene_.arrow && scene_.dressingRoom4) {
            scene_.arrow->setPosition(scene_.dressingRoom4->x() + static_cast<float>(AssetsManager::convertWidth(15)),
                                      scene_.dressingRoom4->y());
            scene_.arrow->setVisible(true);
            scene_.attachTap(scene_.dressingRoom4, &GameScene::clickRooms);
        }
    } else if (kind == kKindCustomer) {
        CustRecord& c = *q.cust;
        heros->dressNum = 0;
        if (c.State == "sitWait") {
            if (c.readingState == "readingBookStart1" && scene_.books1)
                scene_.books1->setVisible(true);
            else if (c.readingState == "readingBookStart2" && scene_.books)
                scene_.books->setVisible(true);
            if (c.custTime)
                c.custTime->removeFromParent();
            c.State = "GoingToOrder";
            changeheros(c.seatNum == 3 ? "HeroRightIdle" : "HeroLeftIdle");
        } else {
            changeheros("HeroFrontIdle");
        }
        heros->positionNum = c.positionNum;
    } else if (kind == kKindCounter) {
        heros->positionNum = 1;
        heros->dressNum = 0;
        changeheros("HeroFrontIdle");
    } else if (isBag(kind)) {
        heros->positionNum = 1;
        if (auto c = firstCustomer(1, "AskingPack")) {
            // Kinds 6, 7 and 8 become bag types 1, 2 and 3.
            c->packNum = kind - 5;
            c->State = "GoingWithPacket";
        }
        heros->dressNum = 0;
        changeheros("HeroFrontIdle");
    }
}

// Ends the order after at least ten frames, and with an escort not before customerReached is set.
// Clearing that flag and custAds keeps the next order from ending on this one's arrival.
void hero::waitAtTarget()
{
    heros->times += 1;
    if (heros->times >= kWaitFrames && (!heros->custAds || heros->customerReached)) {
        scene_.popOrder();
        heros->customerReached = false;
        heros->custAds.reset();
        startActions = false;
    }
}

// The direction flags are left alone, so unpausegames can find the walk to return to.
void hero::pausegames()
{
    if (walk && direction() != 0)
        changeheros(stillFigure(direction()));
}

void hero::unpausegames()
{
    if (walk && direction() != 0)
        changeheros(walkFigure(direction()));
}

// The new figure takes over the old one's place and fields before the old one is removed. times
// starts again at 0.
void hero::changeheros(const std::string& name)
{
    std::shared_ptr<heroAdd> old = heros;
    auto next = std::make_shared<heroAdd>(name, GameScene::Paused);
    next->setTouchable(false);
    anchorAtFeet(*next);
    if (old) {
        next->setPosition(old->x(), old->y());
        next->custAds = old->custAds;
        next->positionNum = old->positionNum;
        next->tookDress = old->tookDress;
        next->dressNum = old->dressNum;
        next->customerReached = old->customerReached;
        AssetsManager::destroyAnimation(old->frameName);
        old->removeFromParent(true);
    }
    if (scene_.Bg1)
        scene_.Bg1->addChild(next);
    heros = next;
}

void hero::clearIntervals()
{
    if (!heros)
        return;
    AssetsManager::destroyAnimation(heros->frameName);
    heros->removeFromParent(true);
    heros.reset();
}

std::vector<std::shared_ptr<CustRecord>> hero::customers() const
{
    std::vector<std::shared_ptr<CustRecord>> out;
    if (scene_.custSlots)
        for (const CustSlot& slot : *scene_.custSlots)
            if (!slot.empty())
                out.push_back(slot.rec);
    return out;
}

// The lowest slot wins when several customers match; null means nobody does.
std::shared_ptr<CustRecord> hero::firstCustomer(int positionNum, const std::string& state) const
{
    for (const auto& c : customers())
        if (c->positionNum == positionNum && c->State == state)
            return c;
    return nullptr;
}
