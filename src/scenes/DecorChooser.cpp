/*
 * Shows six decoration pairs as twelve slots and lets the player switch each pair between its
 * looks. The pairs and the slots that own them come from DressShopTable, and the look in use is a
 * number in GameVars, 1 for basic and 2 for upgraded. A touch changes that number and showTicks
 * then redraws the pair's ticks from it.
 */
#include "scenes/DecorChooser.h"
#include "scenes/DressLooks.h"
#include "scenes/DressShopTable.h"

#include "platform/display/Button.h"
#include "platform/display/EventType.h"
#include "screens/ScreenDecor.h"
#include "screens/ShopSlot.h"
#include "utils/GameVars.h"

namespace {

const ShopTable& table() { return DressShopTable::table(); }

constexpr float kNotOwnedAlpha = 0.2f;
// Two blocks of three rows: mats and pots on the left, bags on the right; basic look first.
constexpr double kBlockX[] = {75, 275};
constexpr double kLookStep = 78;
constexpr double kRowTop = 55, kRowStep = 65;
constexpr int kRowsPerBlock = 3;
}  // namespace

DecorChooser::DecorChooser(std::function<void()> onBack) : onBack_(std::move(onBack)) {
    setName("decorChooser");
    const auto pairs = DressShopTable::pairs();
    for (int p = 0; p < static_cast<int>(pairs.size()); ++p) {
        const DressShopTable::Pair& pair = pairs[static_cast<std::size_t>(p)];
        // Pair 4, for example, is block 1, row 1: x 275 and y 55 + 65 = 120, with its upgraded
        // look at x 353.
        const double x = kBlockX[p / kRowsPerBlock];
        const double y = kRowTop + kRowStep * (p % kRowsPerBlock);
        for (int look = 0; look < 2; ++look) {
            const bool up = look == 1;
            auto s = std::make_shared<ShopSlot>(up ? pair.upgradedPicture : pair.basicPicture, nullptr, "",
                                                x + kLookStep * look, y, DressLooks::kLooks.slot);
            const bool owned = up ? table().owned(pair.upgradedPage, pair.upgradedNumber)
                                  : table().owned(pair.basicPage, pair.basicNumber);
            s->setDim(owned ? 1.0f : kNotOwnedAlpha);
            // Slots not owned listen too; touch checks the ownership again before it switches.
            s->onTouch([this, p, up] { touch(p, up); });
            s->setListening(true);
            addChild(s);
            slots_.push_back(std::move(s));
        }
        // Needs both slots of the pair in slots_, where pair p stands at 2p and 2p + 1.
        showTicks(p);
    }
    back_ = ScreenDecor::button(*this, "back_01", "back_02", 205, 262);
    back_->addEventListener(plat::EventType::Triggered, [this](plat::Event&) {
        // Later taps are ignored, so onBack runs at most once.
        if (backed_) return;
        backed_ = true;
        if (onBack_) onBack_();
    });
}

void DecorChooser::showTicks(int pair) {
    const double c = GameVars::choice(DressShopTable::pairs()[static_cast<std::size_t>(pair)].choice);
    const std::size_t basic = 2 * static_cast<std::size_t>(pair);
    slots_[basic]->showTick(c == 1);
    slots_[basic + 1]->showTick(c == 2);
}

// Switches a pair to the touched look when that look is owned and the other one is in use.
void DecorChooser::touch(int pair, bool upgraded) {
    const DressShopTable::Pair& p = DressShopTable::pairs()[static_cast<std::size_t>(pair)];
    double& c = GameVars::choice(p.choice);
    // A pair whose choice is neither 1 nor 2 is left alone and shows no tick, so this page cannot
    // put a first look into use.
    if (!upgraded && c == 2 && table().owned(p.basicPage, p.basicNumber))
        c = 1;
    else if (upgraded && c == 1 && table().owned(p.upgradedPage, p.upgradedNumber))
        c = 2;
    showTicks(pair);
}
