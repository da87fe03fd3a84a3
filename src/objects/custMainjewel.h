// The jewellery shop's customer manager: arrivals, seats and decks, walking, looks and the seated state machine.
#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "objects/CustCrowd.h"
#include "objects/JewelCust.h"
#include "objects/JewelFloor.h"

class custMainjewel : public CustCrowd<JewelCust> {
public:
    explicit custMainjewel(JewelFloor& floor);
    ~custMainjewel() override;

    std::vector<int> jewelArray;  // deck of wished kinds

    // Rebuilds the figure in a slot with a new look; the record stays.
    void changeCusts1(const std::string& look, std::size_t slot);
    void selectingOtherNecklace(std::size_t slot);

    // Whether her state takes a hand-over from the player (the jewellery state table says).
    static bool takes(JewelState from, JewelEvent e) { return nextState(from, e).has_value(); }
    // The hand-over: her state moves on (the coffee remembers the state to return to); false, and
    // nothing changes, when her state does not take it.
    static bool raise(JewelCust& c, JewelEvent e);

    // The look deck for a level, before shuffling.
    static std::vector<int> looksForLevel(int level) { return CustCrowd::looksForLevel(level); }
    // The price of a right piece: variant x kind factor + patience stage + 5 x level.
    static double price(int itemCount, int variant, int timeNum, int level);
    static constexpr int kPatience = 1300;  // frames until a waiting customer turns angry
    static constexpr int kStageFrames = 200;

private:
    using Step = void (custMainjewel::*)(std::size_t);
    // A state and its step in a played frame; states that only walk have none.
    struct StateStep {
        JewelState state;
        Step step;
    };
    static const StateStep kSteps[];

    int doorLead() const override { return 8; }
    void doorBeforeArrival() override;
    void addCust() override;
    void stateStep(std::size_t slot) override;
    void routeStarted(std::size_t slot, const std::string& first) override;
    void waypointReached(std::size_t slot, const std::string& next) override;
    void checkingDestination(std::size_t slot) override;
    std::string walkLook(const JewelCust& c, Facing way, bool still) const override;
    void changeLook(const std::string& look, std::size_t slot) override { changeCusts1(look, slot); }

    void seatStep(std::size_t slot);
    void showDoor(bool open);
    bool doorOpen() const;
    void openDoor();
    void startLeaving(std::size_t slot);

    // The bubbles and the pictures on a seated figure.
    void popupAdded(std::size_t slot);
    void popupForCashAdded(std::size_t slot);
    void bubble(std::size_t slot, float pieceScale, bool withCash);
    void setIcon(std::size_t slot);
    void removePictures(std::size_t slot);
    void nudge(std::size_t slot, float dx, float dy);
    void scaleFigure(std::size_t slot, float s);

    // State steps.
    void asking(std::size_t slot);
    void gotJewel(std::size_t slot);
    void tryJewel(std::size_t slot);
    void gotJewelPack(std::size_t slot);
    void happyMood(std::size_t slot);
    void sitWithAngry(std::size_t slot);
    void giveCoffee(std::size_t slot);
    void cofeeDrinking(std::size_t slot);
    void turnAngry(std::size_t slot);

    JewelFloor& floor_;
};
