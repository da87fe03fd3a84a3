// The dress shop's assistant: serves the order queue one order at a time, walking the route table.
#pragma once
#include <memory>
#include <string>

#include "objects/DressCust.h"
#include "objects/DressState.h"
#include "objects/Facing.h"
#include "objects/HeroRecord.h"
#include "objects/RouteWalker.h"
#include "platform/display/Sprite.h"

class HeroFloor;
class heroAdd;
struct OrderTarget;

class hero : public plat::Sprite {
public:
    // Needs the scene's nodes and route rows: builds the figure "HeroLeftIdle" on Bg1 at T1 and
    // sets the scene's current row to that of T1.
    explicit hero(HeroFloor& floor);

    std::shared_ptr<HeroRecord> rec;  // the service state, which every figure shows
    std::shared_ptr<heroAdd> heros;   // the current figure
    bool walk = false;                // walking a route
    bool startActions = false;        // an order is being served
    Facing facing = Facing::None;     // the way it walks
    RouteWalker route;                // pathNode: the names still to walk
    float speed = 0;                  // 4 design units of width, used on both axes

    // One step of a played frame: start the head order, walk, or wait at the target.
    void heroActions();
    // A box opens or closes: a walking assistant shows the still, or the walk, of its direction.
    void pausegames();
    void unpausegames();
    // Rebuilds the figure as `name` at the same place, showing the same record (`times` starts again).
    void changeheros(const std::string& name);
    // End of the level: the figure goes.
    void clearIntervals();

    // The figure names a walking frame and the pause choose.
    std::string walkFigure(Facing way) const;
    std::string stillFigure(Facing way) const;

private:
    void startOrder();
    void handOver(const OrderTarget& q, int column);
    void walkFrame();
    void turn(Facing way);
    void arrive();
    void arriveAt(const OrderTarget& q, int column);
    void waitAtTarget();
    // The first customer present at `positionNum` whose state takes the hand-over `e`.
    std::shared_ptr<DressCust> firstCustomer(int positionNum, DressEvent e) const;

    HeroFloor& floor_;
};
