#include "objects/DressState.h"

#include <array>

#include "objects/StateNames.h"

namespace {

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

constexpr StateNames<DressState> kTable{kNames};

}  // namespace

std::string_view stateName(DressState s) { return kTable.of(s); }

std::optional<DressState> dressStateNamed(std::string_view name) { return kTable.named(name); }

std::ostream& operator<<(std::ostream& os, DressState s) { return os << stateName(s); }
