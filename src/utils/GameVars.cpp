#include "utils/GameVars.h"

#include "platform/app/Statics.h"
#include "platform/app/Trace.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

template <std::size_t N>
bool* familySlot(std::array<bool, N>& table, int n) {
    if (n < 1 || n >= static_cast<int>(N)) return nullptr;
    return &table[static_cast<std::size_t>(n)];
}

template <std::size_t N>
std::optional<double> priceSlot(const std::array<double, N>& table, int n) {
    if (n < 1 || n >= static_cast<int>(N)) return std::nullopt;
    return table[static_cast<std::size_t>(n)];
}

void traceMissing(std::string_view what, std::string_view family, int n) {
    plat::trace("GameVars: no " + std::string(what) + " " + std::string(family) + std::to_string(n));
}

[[maybe_unused]] const bool kEnrolled = plat::Statics::enrolValues(
    GameVars::level, GameVars::levels, GameVars::storelevel, GameVars::jewellevel, GameVars::jewellevels,
    GameVars::storejewellevel, GameVars::checkPlayed, GameVars::score, GameVars::jewelscore, GameVars::gamescore,
    GameVars::cash, GameVars::timer, GameVars::scores, GameVars::targetscore, GameVars::upItem, GameVars::upUpgrade,
    GameVars::jewelupItem, GameVars::newUpgrade, GameVars::startnewUpgrade, GameVars::levelOver, GameVars::forMatSmall,
    GameVars::forMatBig, GameVars::forFlower, GameVars::forBag, GameVars::gameRef);

}  // namespace

void GameVars::init() {
    level = jewellevel = levels = storelevel = storejewellevel = checkPlayed = 1;
    score = jewelscore = gamescore = cash = targetscore = 0;
    timer = 0;
    upItem.fill(false);
    upUpgrade.fill(false);
    jewelupItem.fill(false);
}

void GameVars::resetToLaunch() {
    init();
    jewellevels = 1;
    scores = 0;
    newUpgrade = false;
    startnewUpgrade = "0";
    levelOver = false;
    forMatSmall = forMatBig = forFlower = 0;
    forBag = {0, 1, 0, 0};
    gameRef = nullptr;
}

bool* GameVars::flag(std::string_view family, int n) {
    bool* slot = nullptr;
    if (family == "upItem")
        slot = familySlot(upItem, n);
    else if (family == "upUpgrade")
        slot = familySlot(upUpgrade, n);
    else if (family == "jewelupItem")
        slot = familySlot(jewelupItem, n);
    if (!slot) traceMissing("flag", family, n);
    return slot;
}

std::optional<double> GameVars::priceOf(std::string_view family, int n) {
    std::optional<double> p;
    if (family == "price")
        p = priceSlot(price, n);
    else if (family == "upprice")
        p = priceSlot(upprice, n);
    else if (family == "pricejewel")
        p = priceSlot(pricejewel, n);
    if (!p) traceMissing("price", family, n);
    return p;
}

double* GameVars::choice(std::string_view name) {
    if (name == "forMatSmall") return &forMatSmall;
    if (name == "forMatBig") return &forMatBig;
    if (name == "forFlower") return &forFlower;
    if (name.size() == 7 && name.substr(0, 6) == "forBag") {
        const int n = name[6] - '0';
        if (n >= 1 && n <= kBags) return &forBag[static_cast<std::size_t>(n)];
    }
    plat::trace("GameVars: no decoration choice " + std::string(name));
    return nullptr;
}
