// The states of a jewellery customer, each named by its own text for traces and tests.
#pragma once
#include <optional>
#include <ostream>
#include <string_view>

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

// What the player hands a seated customer (the jewellery state table says which states take it).
enum class JewelEvent {
    PieceGiven,   // a piece dropped on her
    BoxGiven,     // the jewel box dropped on her
    CoffeeGiven,  // the coffee cup dropped on her
};

// The state's text ("" for None), and the state of a text.
std::string_view stateName(JewelState s);
std::optional<JewelState> jewelStateNamed(std::string_view name);
std::ostream& operator<<(std::ostream& os, JewelState s);
