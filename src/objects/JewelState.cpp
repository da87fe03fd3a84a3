#include "objects/JewelState.h"

#include <array>

namespace {

using S = JewelState;
using E = JewelEvent;

constexpr std::array<std::string_view, 15> kNames = {
    "",           "Enter",        "Sitting",   "AskingOrder",  "gotJewel",   "TryJewel",      "FinishedTry",
    "AskingPack", "gotJewelPack", "happyMood", "sitWithAngry", "giveCoffee", "cofeeDrinking", "ToGoing",
    "Going",
};
static_assert(kNames.size() == static_cast<std::size_t>(JewelState::Going) + 1, "one name per state");

// Each of her two waits, for her piece and for the box, takes what she waits for or the coffee.
constexpr StateTable<S, E>::HandOver kHandOvers[] = {{S::AskingOrder, E::PieceGiven, S::gotJewel},
                                                     {S::AskingOrder, E::CoffeeGiven, S::giveCoffee},
                                                     {S::AskingPack, E::BoxGiven, S::gotJewelPack},
                                                     {S::AskingPack, E::CoffeeGiven, S::giveCoffee}};

constexpr StateTable<S, E> kTable{kNames, kHandOvers};

}  // namespace

const StateTable<JewelState, JewelEvent>& stateTable(JewelState) { return kTable; }
