// The dress shop's customer manager: arrivals, seats and decks, walking, looks, taps, bubbles and payment.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "objects/CustCrowd.h"
#include "objects/CustFloor.h"
#include "objects/DressCust.h"
#include "platform/display/Point.h"
#include "platform/display/Rect.h"

namespace plat {
class DisplayObjectContainer;
class Event;
}  // namespace plat
class CustSteps;

class CustMain : public CustCrowd<DressCust> {
public:
    explicit CustMain(CustFloor& gameclip);
    ~CustMain() override;

    std::vector<int> dressChoice;     // deck of counts of dresses to try
    std::vector<int> dressForSelect;  // deck of first orders

    // Sends a customer to stop node Tk (route column k - 1) and starts the route.
    void goTo(std::size_t slot, int stopNumber);
    // Rebuilds the figure in a slot with a new look; the record stays.
    void changeCusts(const std::string& look, std::size_t slot);
    void clickCusts(plat::Event& event);

    // Bubbles, held places, hangers and payment.
    void popupAdded(std::size_t slot);
    void clickAdd(std::size_t slot);
    void dresshanging(const DressCust& c);
    void dressReleasehanging(const DressCust& c);
    void payment(std::size_t slot);

    // Pieces the state steps share.
    void attachTap(std::size_t slot);
    void removeBubble(std::size_t slot);
    void attachBubble(std::size_t slot);  // the bubble, its picture and the patience icon again
    void setIcon(std::size_t slot);       // a new patience icon for the stage shown
    void showDoor(bool open);
    items* firstRackDress(int dressType);
    items* roomProp(int room, bool occupied);  // room 1..3
    void showRoomOpen(int room, bool open);
    void backToSeats(int seat);
    // The walk look of a way, or its still.
    std::string walkLook(const DressCust& c, Facing way, bool still) const override;

    CustFloor& floor() { return floor_; }

private:
    int doorLead() const override { return 10; }
    void doorBeforeArrival() override { showDoor(true); }
    void doorAtArrival() override { showDoor(false); }
    void addCust() override;
    void stateStep(std::size_t slot) override;
    void routeStarted(std::size_t slot, const std::string& first) override;
    void waypointReached(std::size_t slot, const std::string& next) override;
    void checkingDestination(std::size_t slot) override;
    void changeLook(const std::string& look, std::size_t slot) override { changeCusts(look, slot); }

    void arriveSeat(std::size_t slot);
    void setUpSeated(std::size_t slot);
    void arriveStand(std::size_t slot);
    void arriveCounter(std::size_t slot);
    void arriveRoom(std::size_t slot);
    void leave(std::size_t slot);
    void replaceHanger(int room, int hangerSlot, bool withDress);
    void putBubbleAtRoom(std::size_t slot);
    void placeBubble(DressCust& c, plat::DisplayObjectContainer& into, plat::Point at, bool mirrored);
    plat::Rect bubbleOutline(DressCust& c);
    plat::Rect bubbleArea(DressCust& c);
    std::vector<plat::Point> bubbleSpots(const DressCust& c, float w, const plat::Rect& area);
    std::vector<plat::Rect> servingPropAreas();
    int dressTries();
    // Whether upUpgrade n (1..14) is bought.
    bool upgradeBought(int n) const;

    CustFloor& floor_;
    std::unique_ptr<CustSteps> steps_;
};
