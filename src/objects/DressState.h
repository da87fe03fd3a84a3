// The dress customer's state table: her states, each named by its own text for traces and tests, and the assistant's hand-overs.
#pragma once
#include "objects/StateTable.h"

enum class DressState {
    None,  // not yet written by the manager
    Enter,
    Askorder,
    sitWait,
    GoingToOrder,
    Ordered,
    sitWithAngry,
    GoingtoWalk,
    TimeChecking1,
    WalkStartToDress,
    SelectingDress,
    withAngryFace,
    AskCashOrDress,
    AskCashCounter,
    AskDressingRoom,
    GoingtoDressCounter,
    TimeChecking3,
    WalkStartToDressCounter,
    DressTesting,
    AskingNextDress,
    gotDress,
    GoingtoCashCounter,
    TimeChecking2,
    WalkStartToCounter,
    AskingPack,
    GoingWithPacket,
    HappyGoing,
    Going,
};

// What the assistant does to a customer; each is taken in one state only.
enum class DressEvent {
    OrderTaken,    // it reached her seat to take the order
    LedToDress,    // it leads her to a rack dress
    LedToRoom,     // it leads her to a dressing room
    LedToCounter,  // it leads her to the counter
    DressBrought,  // it brought the next dress to her room
    BagHanded,     // it handed her a bag at the counter
};

const StateTable<DressState, DressEvent>& stateTable(DressState);
