#include "objects/DressState.h"

#include <array>

namespace {

using S = DressState;
using E = DressEvent;

constexpr std::array<std::string_view, 28> kNames = {
    "",
    "Enter",
    "Askorder",
    "sitWait",
    "GoingToOrder",
    "Ordered",
    "sitWithAngry",
    "GoingtoWalk",
    "TimeChecking1",
    "WalkStartToDress",
    "SelectingDress",
    "withAngryFace",
    "AskCashOrDress",
    "AskCashCounter",
    "AskDressingRoom",
    "GoingtoDressCounter",
    "TimeChecking3",
    "WalkStartToDressCounter",
    "DressTesting",
    "AskingNextDress",
    "gotDress",
    "GoingtoCashCounter",
    "TimeChecking2",
    "WalkStartToCounter",
    "AskingPack",
    "GoingWithPacket",
    "HappyGoing",
    "Going",
};
static_assert(kNames.size() == static_cast<std::size_t>(DressState::Going) + 1, "one name per state");

// The assistant's hand-overs, each taken in one state: the order at her seat, the way to a dress,
// to the counter or to a room, the next dress to her room, the bag at the counter.
constexpr StateTable<S, E>::HandOver kHandOvers[] = {
    {S::sitWait, E::OrderTaken, S::GoingToOrder},
    {S::Ordered, E::LedToDress, S::GoingtoWalk},
    {S::AskCashCounter, E::LedToCounter, S::GoingtoCashCounter},
    {S::AskDressingRoom, E::LedToRoom, S::GoingtoDressCounter},
    {S::AskingNextDress, E::DressBrought, S::gotDress},
    {S::AskingPack, E::BagHanded, S::GoingWithPacket},
};

constexpr StateTable<S, E> kTable{kNames, kHandOvers};

}  // namespace

const StateTable<DressState, DressEvent>& stateTable(DressState) { return kTable; }
