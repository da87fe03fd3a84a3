// The dress customer state machine: what each state does in one played frame, by the state's name.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "objects/DressCust.h"
#include "objects/DressState.h"

class CustMain;

class CustSteps {
public:
    explicit CustSteps(CustMain& manager);

    // The state step of the customer in a slot (nothing for states that only wait or walk).
    void step(std::size_t slot);

    // Every state name a dress customer can hold, in the order of its main road.
    static const std::vector<std::string>& stateNames();

    // Whether her state takes an assistant's hand-over (the dress state table says).
    static bool takes(const DressCust& c, DressEvent e) { return nextState(c.State, e).has_value(); }
    // The hand-over: her state moves on; false (nothing changes) when her state does not take it.
    static bool raise(DressCust& c, DressEvent e);

    // The four waits that count patience.
    struct Wait {
        DressState state;
        int stage;       // frames per patience stage
        int anger;       // counted frame of the anger
        bool penalty;    // each stage adds to waitingTime
        int firstStage;  // timeNum at the start of the wait
    };
    static const Wait* waitOf(DressState state);

private:
    using Step = void (CustSteps::*)(std::size_t);
    // A state and its step in a played frame; states that only wait or walk have none.
    struct StateStep {
        DressState state;
        Step step;
    };
    static const StateStep kSteps[];

    void sitWait(std::size_t slot);
    void goingToOrder(std::size_t slot);
    void ordered(std::size_t slot);
    void sitWithAngry(std::size_t slot);
    void goingToWalk(std::size_t slot);
    void timeChecking1(std::size_t slot);
    void selectingDress(std::size_t slot);
    void askCashOrDress(std::size_t slot);
    void askDressingRoom(std::size_t slot);
    void goingToDressCounter(std::size_t slot);
    void timeChecking3(std::size_t slot);
    void dressTesting(std::size_t slot);
    void askingNextDress(std::size_t slot);
    void gotDress(std::size_t slot);
    void withAngryFace(std::size_t slot);
    void goingToCashCounter(std::size_t slot);
    void timeChecking2(std::size_t slot);
    void goingWithPacket(std::size_t slot);

    // Patience of a wait; true when the customer turned angry this frame.
    bool patience(std::size_t slot, const Wait& w);
    void angerSeated(std::size_t slot);
    void angerInRoom(std::size_t slot);
    void readSeated(std::size_t slot);
    void readOrdered(std::size_t slot);
    void endRead(std::size_t slot, bool withBubble);
    void startReadLook(std::size_t slot, bool withBubble);

    DressCust& rec(std::size_t slot);
    bool guided() const;

    CustMain& m_;
};
