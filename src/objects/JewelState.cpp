#include "objects/JewelState.h"

#include <array>

#include "objects/StateNames.h"

namespace {

constexpr std::array<std::string_view, 15> kNames = {
    "",           "Enter",        "Sitting",   "AskingOrder",  "gotJewel",   "TryJewel",      "FinishedTry",
    "AskingPack", "gotJewelPack", "happyMood", "sitWithAngry", "giveCoffee", "cofeeDrinking", "ToGoing",
    "Going",
};
static_assert(kNames.size() == static_cast<std::size_t>(JewelState::Going) + 1, "one name per state");

constexpr StateNames<JewelState> kTable{kNames};

}  // namespace

std::string_view stateName(JewelState s) { return kTable.of(s); }

std::optional<JewelState> jewelStateNamed(std::string_view name) { return kTable.named(name); }

std::ostream& operator<<(std::ostream& os, JewelState s) { return os << stateName(s); }
