// The dress shop's customer manager: arrivals, seats and decks, walking, looks, taps, bubbles and payment.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "objects/CustFloor.h"
#include "objects/CustSlot.h"
#include "platform/display/Sprite.h"

namespace plat {
class Event;
}
class CustSteps;

class CustMain : public plat::Sprite {
public:
    explicit CustMain(CustFloor& gameclip);
    ~CustMain() override;

    // One slot per customer who came in during the level, in order of arrival; a leaver leaves an
    // empty slot. Whatever holds a customer across frames holds its record, not a figure.
    std::vector<CustSlot> arrayCust;
    int custEnterTime = 20;  // counted frame at which the next customer comes in
    int custTimes = 0;       // frames counted towards it
    bool custEnterStart = false;  // while true nobody comes in (the guided level)
    std::vector<int> customerArray;  // deck of looks
    std::vector<int> seatArr;        // deck of free seats
    std::vector<int> dressChoice;    // deck of counts of dresses to try
    std::vector<int> dressForSelect; // deck of first orders
    float custSpeed = 4;             // walking step, device units, both axes

    // One played frame: arrivals, every customer's state step, then the walk.
    void custActions();
    void custAct();
    void moveCusts();
    // Starts the route from currentNode to destPoint while `checking` is set.
    void checkNodes(std::size_t slot);
    // Sends a customer to stop node Tk (route column k - 1) and starts the route.
    void goTo(std::size_t slot, int stopNumber);
    // Rebuilds the figure in a slot with a new look; the record stays.
    void changeCusts(const std::string& look, std::size_t slot);
    void clickCusts(plat::Event& event);
    void pausegames();
    void unpausegames();
    void clearIntervals();
    // True when no slot holds a customer (also with no slot at all).
    bool allLeft() const;

    // Bubbles, held places, hangers and payment.
    void popupAdded(std::size_t slot);
    void clickAdd(std::size_t slot);
    void dresshanging(const CustRecord& c);
    void dressReleasehanging(const CustRecord& c);
    void payment(std::size_t slot);

    // Pieces the state steps share.
    void attachTap(std::size_t slot);
    void removeBubble(std::size_t slot);
    void attachBubble(std::size_t slot);  // the bubble, its picture and the patience icon again
    void setIcon(std::size_t slot);        // a new patience icon for the stage shown
    void showDoor(bool open);
    void pointArrow(plat::DisplayObject& target, float dx, float dy);
    items* firstRackDress(int dressType);
    items* roomProp(int room, bool occupied);  // room 1..3
    void showRoomOpen(int room, bool open);
    void backToSeats(int seat);
    // The walk look of a direction flag (1 left, 2 right, 3 back, 4 front), or its still.
    std::string walkLook(const CustRecord& c, int direction, bool still) const;

    CustFloor& floor() { return floor_; }
    custAdding* figure(std::size_t slot) const;

private:
    void swapWalkLooks(bool still);
    void spawn();
    void addCust();
    void walkOne(std::size_t slot);
    void applyLook(std::size_t slot, int direction);
    void checkingDestination(std::size_t slot);
    void arriveSeat(std::size_t slot);
    void setUpSeated(std::size_t slot);
    void arriveStand(std::size_t slot);
    void arriveCounter(std::size_t slot);
    void arriveRoom(std::size_t slot);
    void leave(std::size_t slot);
    void replaceHanger(int room, int hangerSlot, bool withDress);
    void putBubbleAtRoom(std::size_t slot);
    int dressTries();

    CustFloor& floor_;
    std::unique_ptr<CustSteps> steps_;
};
