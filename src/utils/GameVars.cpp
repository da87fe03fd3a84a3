/*
 * Resets the game's shared progress values and gives checked access to its purchase flags, prices
 * and decoration choices. The values are static, so every caller works on the same ones, and
 * flag() and choice() return references through which callers write directly. Flag and price
 * numbers start at 1; a number outside its table is traced and answered with a stand-by flag or an
 * empty price, never by reading past the array.
 */
#include "utils/GameVars.h"

#include "platform/app/Statics.h"
#include "platform/app/Trace.h"

#include <span>
#include <string>

namespace {

template <std::size_t N>
std::optional<double> priceSlot(const std::array<double, N>& table, int n) {
    // Entry 0 is not handed out: a table of 4 serves numbers 1 to 3. Negative numbers are turned
    // away before the cast, which would make them huge.
    if (n < 1 || n >= static_cast<int>(N)) return std::nullopt;
    return table[static_cast<std::size_t>(n)];
}

void traceMissing(std::string_view what, std::string_view family, int n) {
    plat::trace("GameVars: no " + std::string(what) + " " + std::string(family) + std::to_string(n));
}

// Initialized for the effect of the call; the constant itself is not read, hence maybe_unused.
[[maybe_unused]] const bool kEnrolled = plat::Statics::enrolValues(
    GameVars::level, GameVars::levels, GameVars::storelevel, GameVars::jewellevel, GameVars::jewellevels,
    GameVars::storejewellevel, GameVars::checkPlayed, GameVars::score, GameVars::jewelscore, GameVars::gamescore,
    GameVars::cash, GameVars::timer, GameVars::scores, GameVars::targetscore, GameVars::upItem, GameVars::upUpgrade,
    GameVars::jewelupItem, GameVars::newUpgrade, GameVars::startnewUpgrade, GameVars::levelOver, GameVars::forMatSmall,
    GameVars::forMatBig, GameVars::forFlower, GameVars::forBag, GameVars::gameRef);

}  // namespace

// Leaves the decoration choices, `jewellevels`, `scores` and the upgrade markers as they are;
// resetToLaunch() covers those as well.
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
    startnewUpgrade = 0;
    levelOver = false;
    forMatSmall = forMatBig = forFlower = 0;
    // Bag1 starts at choice 1, Bag2 and Bag3 at 0. choice() never returns entry 0.
    forBag = {0, 1, 0, 0};
    gameRef = nullptr;
}

bool& GameVars::flag(Purchase family, int n) {
    struct Family {
        std::span<bool> table;
        const char* name;
    };
    const Family f = family == Purchase::UpItem      ? Family{upItem, "upItem"}
                     : family == Purchase::UpUpgrade ? Family{upUpgrade, "upUpgrade"}
                                                     : Family{jewelupItem, "jewelupItem"};
    // The span refers to the real array, so the returned reference writes to the game's own flag.
    if (n >= 1 && n < static_cast<int>(f.table.size())) return f.table[static_cast<std::size_t>(n)];
    traceMissing("flag", f.name, n);
    static bool spare;
    // All misses share this one bool. Clearing it on each miss keeps a value written through an
    // earlier reference from reading as bought.
    spare = false;
    return spare;
}

std::optional<double> GameVars::priceOf(std::string_view family, int n) {
    std::optional<double> p;
    if (family == "price")
        p = priceSlot(price, n);
    else if (family == "upprice")
        p = priceSlot(upprice, n);
    else if (family == "pricejewel")
        p = priceSlot(pricejewel, n);
    // An unknown family also ends up here, since `p` is then still empty.
    if (!p) traceMissing("price", family, n);
    return p;
}

double& GameVars::choice(Decoration decoration) {
    switch (decoration) {
    case Decoration::MatSmall: return forMatSmall;
    case Decoration::MatBig: return forMatBig;
    case Decoration::Flower: return forFlower;
    case Decoration::Bag1: return forBag[1];
    case Decoration::Bag2: return forBag[2];
    case Decoration::Bag3: return forBag[3];
    }
    return forMatSmall;  // not reached: the switch names every decoration
}
