// The dress customer state machine: what each state does in one played frame, by the state's name.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

class CustMain;
struct CustRecord;

class CustSteps {
public:
    explicit CustSteps(CustMain& manager);

    // The state step of the customer in a slot (nothing for states that only wait or walk).
    void step(std::size_t slot);

    // Every state name a dress customer can hold, in the order of its main road.
    static const std::vector<std::string>& stateNames();

    // The four waits that count patience.
    struct Wait {
        const char* state;
        int stage;        // frames per patience stage
        int anger;        // counted frame of the anger
        bool penalty;     // each stage adds to waitingTime
        int firstStage;   // timeNum at the start of the wait
    };
    static const Wait* waitOf(const std::string& state);

private:
    using Fn = void (CustSteps::*)(std::size_t);
    struct Entry {
        const char* state;
        Fn fn;
    };
    static const Entry kTable[];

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

    CustRecord& rec(std::size_t slot);
    bool guided() const;

    CustMain& m_;
};
