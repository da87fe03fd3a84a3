// The jewellery customer's state table: her states, each named by its own text for traces and tests, and the player's hand-overs.
#pragma once
#include "objects/StateTable.h"

enum class JewelState {
    None,  // not yet written by the manager (also: no state to return to)
    Enter,
    Sitting,
    AskingOrder,
    gotJewel,
    TryJewel,
    FinishedTry,
    AskingPack,
    gotJewelPack,
    happyMood,
    sitWithAngry,
    giveCoffee,
    cofeeDrinking,
    ToGoing,
    Going,
};

// What the player hands a seated customer; the coffee is taken in two states.
enum class JewelEvent {
    PieceGiven,   // a piece dropped on her
    BoxGiven,     // the jewel box dropped on her
    CoffeeGiven,  // the coffee cup dropped on her
};

const StateTable<JewelState, JewelEvent>& stateTable(JewelState);
