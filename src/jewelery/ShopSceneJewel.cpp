/*
 * Builds the upgrade page in the constructor and keeps it current by polling: each frame update
 * rereads cash, ticks and affordability from the shared state, so buy only has to change that
 * state and save it. slots_ runs in the same order as the table's page, and one index serves both.
 * The close button and the back key both end in leave, which takes the page down, saves and sends
 * the command for the jewellery game.
 */
#include "jewelery/ShopSceneJewel.h"

#include "events/GameEvent.h"
#include "jewelery/JewelLooks.h"
#include "jewelery/JewelShopTable.h"
#include "platform/display/Button.h"
#include "platform/display/EventType.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "screens/PromoSpot.h"
#include "screens/ScreenDecor.h"
#include "screens/ShopSlot.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

namespace {

using D = ScreenDecor;
// The page's places, design units.
constexpr double kCentreX = 240, kPanelCY = 165;
constexpr float kPanelScaleX = 2.0f, kPanelScaleY = 1.3f;
constexpr double kTitleY = 14;
constexpr double kCashY = 52, kCashSize = 16;
constexpr double kCloseX = 408, kCloseY = 44;
constexpr float kCloseScale = 0.8f;
// The grid keeps every box and price label inside the panel's frame.
constexpr double kGridTop = 74, kRowStep = 56, kColumnStep = 56, kSlotW = 52;

const ShopTable& table() { return JewelShopTable::table(); }
std::span<const ShopTable::Slot> items() { return table().page(JewelShopTable::kPage); }

}  // namespace

ShopSceneJewel::ShopSceneJewel() {
    D::jewelDecor(*this, false);
    D::panel(*this, kCentreX, kPanelCY, kPanelScaleX, kPanelScaleY, "jewelmenu_box");
    auto title = D::picture(*this, "jewelupgrades", 0, kTitleY);
    title->setX(D::dw(kCentreX) - title->width() / 2);
    title->setTouchable(false);
    buildSlots();
    close_ = D::button(*this, "jewelclose_0001", "jewelclose_0002", kCloseX, kCloseY, kCloseScale);
    close_->addEventListener(plat::EventType::Triggered, [this](plat::Event&) { leave(); });
    auto label = D::text(*this, "Cash", kCentreX - 85, kCashY, 80, 20, kCashSize, D::kJewelInk);
    label->setHAlign(plat::HAlign::Right);
    cashValue_ =
        D::text(*this, D::amount(GameVars::jewelscore), kCentreX + 5, kCashY, 120, 20, kCashSize, D::kJewelInk);
    cashValue_->setHAlign(plat::HAlign::Left);
    cashValue_->setName("cashValue");
    // Run once by hand so that ticks and dimming are right before the first frame event.
    update();
    frameListener_ = addEventListener(plat::EventType::EnterFrame, [this](plat::Event&) { update(); });
    Settings::save();
}

ShopSceneJewel::~ShopSceneJewel() = default;

// Item n stands in row (n - 1) / 7 and column (n - 1) mod 7, top left first.
void ShopSceneJewel::buildSlots() {
    // Centres the grid: seven columns span 56 * 6 + 52 = 388 units, so the left edge is 240 - 194
    // = 46 and the last box ends at 434.
    const double left = kCentreX - (kColumnStep * (kColumns - 1) + kSlotW) / 2;
    const auto defs = items();
    for (std::size_t k = 0; k < defs.size(); ++k) {
        const ShopTable::Slot& def = defs[k];
        const int index = def.number - 1;
        // Item 10 has index 9, so column 2 and row 1: x = 46 + 112 = 158, y = 74 + 56 = 130.
        const int column = index % kColumns, row = index / kColumns;
        auto s =
            std::make_shared<ShopSlot>(def.picture, def.overlay, D::amount(table().price(def)),
                                       left + kColumnStep * column, kGridTop + kRowStep * row, JewelLooks::kLooks.slot);
        s->setName("slot" + std::to_string(def.number));
        s->showTick(table().bought(def));
        s->onTouch([this, k] { buy(k); });
        addChild(s);
        slots_.push_back(std::move(s));
    }
}

ShopSlot* ShopSceneJewel::slot(int n) const {
    // Numbers start at 1 while the list starts at 0. Once leave has emptied the list, every number
    // gives nullptr.
    if (n < 1 || n > static_cast<int>(slots_.size())) return nullptr;
    return slots_[static_cast<std::size_t>(n - 1)].get();
}

// The table checks money and flag again, so a purchase never goes below 0 or buys twice; the
// tick and the dimming follow on the next frame.
void ShopSceneJewel::buy(std::size_t index) {
    const auto defs = items();
    // A refused purchase returns here, so only a completed one is written to the save.
    if (leaving_ || index >= defs.size() || !table().buy(defs[index])) return;
    Settings::save();
}

void ShopSceneJewel::update() {
    // Repeated each frame, so a promo that something else shows while the shop is open goes at the
    // next update.
    PromoSpot::hide();
    cashValue_->setText(D::amount(GameVars::jewelscore));
    const auto defs = items();
    for (std::size_t k = 0; k < slots_.size() && k < defs.size(); ++k)
        slots_[k]->showState(table().bought(defs[k]), table().affordable(defs[k]));
}

void ShopSceneJewel::backToGames() { leave(); }

void ShopSceneJewel::leave() {
    // Only the first call counts; a back key after the close button must not send the command
    // twice.
    if (leaving_) return;
    leaving_ = true;
    // The listener goes first because update uses cashValue_, which is reset below.
    removeEventListener(plat::EventType::EnterFrame, frameListener_);
    slots_.clear();
    close_.reset();
    cashValue_.reset();
    removeChildren(true);
    Settings::save();
    // Sent last, after the save, because whoever handles it may let go of this scene; no member is
    // used afterwards.
    GameEvent event(Command::JewelGame);
    dispatchEvent(event);
}
