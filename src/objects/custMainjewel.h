// The jewellery shop's customer manager: arrivals, seats and decks, walking, looks and the seated state machine.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "objects/CustSlot.h"
#include "platform/display/Sprite.h"

class GameSceneJewel;

class custMainjewel : public plat::Sprite {
public:
    explicit custMainjewel(GameSceneJewel& game);
    ~custMainjewel() override;

    // One slot per customer who came in during the level, in order of arrival; a leaver leaves an
    // empty slot. Whatever holds a customer across frames holds her slot, not a figure.
    std::vector<CustSlot> arrayCust;
    std::vector<int> seatArr;        // deck of free seats
    std::vector<int> customerArray;  // deck of looks
    std::vector<int> jewelArray;     // deck of wished kinds
    int custEnterTime = 20;          // frames from the last arrival to the next
    int custTimes = 0;               // frames counted since the last arrival
    bool custEnterStart = false;     // level 1's only customer has come
    float custSpeed = 3;             // walking step, device units, both axes
    GameSceneJewel& game_class;

    // One played frame: arrivals, every customer's state step, then the walk.
    void custActions();
    void custAct();
    void movingCusts();
    void checkNodes(std::size_t slot);
    // Rebuilds the figure in a slot with a new look; the record stays.
    void changeCusts1(const std::string& look, std::size_t slot);
    void pausegames();
    void unpausegames();
    void clearIntervals();
    void selectingOtherNecklace(std::size_t slot);

    // True when no slot holds a customer (also with no slot at all).
    bool allLeft() const;
    custAdding* figure(std::size_t slot) const;
    // The look deck for a level, before shuffling.
    static std::vector<int> looksForLevel(int level);
    // The price of a right piece: variant x kind factor + patience stage + 5 x level.
    static double price(int itemCount, int variant, int timeNum, int level);
    static constexpr int kPatience = 1300;  // frames until a waiting customer turns angry
    static constexpr int kStageFrames = 200;

private:
    using Step = void (custMainjewel::*)(std::size_t);
    struct StateStep {
        const char* state;
        Step step;
    };
    static const StateStep kSteps[];

    void spawn();
    void addCust();
    void walkOne(std::size_t slot);
    void face(std::size_t slot, int direction);
    void checkingDestination(std::size_t slot);
    void seatStep(std::size_t slot);
    void showDoor(bool open);
    bool doorOpen() const;
    void startLeaving(std::size_t slot);
    void swapWalkLooks(bool still);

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

    bool guided() const;
    CustRecord& rec(std::size_t slot) { return *arrayCust[slot].rec; }
};
