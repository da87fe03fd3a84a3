/*
 * Runs the upgrade shop as one scene that shows item page 1, upgrade page 2 or the decoration
 * chooser, kept as page_ 3. The panel, title and cash line are built once and moved for each page,
 * while slots and buttons are removed and rebuilt by removePage and buildPage. Slots stand in the
 * order of the table's page, so one index serves both. A frame listener redraws cash and slot
 * states, so a purchase only has to change the shared values. Both OK and the back key end in
 * leave, which acts once.
 */
#include "scenes/ShopScene.h"

#include "AssetsManager.h"
#include "events/GameEvent.h"
#include "platform/display/Button.h"
#include "platform/display/EventType.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "scenes/DecorChooser.h"
#include "scenes/DressLooks.h"
#include "scenes/DressShopTable.h"
#include "screens/PromoSpot.h"
#include "screens/ScreenDecor.h"
#include "screens/ShopSlot.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

#include <cmath>

namespace {

using D = ScreenDecor;
const ShopTable& table() { return DressShopTable::table(); }
constexpr double kCashSize = 16;

// The fixed places of one page, design units. Each panel is wide enough for its longest row and
// tall enough for the row of buttons at its foot: the chooser button, OK and the page button.
struct PageLayout {
    float panelScaleX, panelScaleY;
    double panelCY, titleY, cashY;
    int rowLengths[3];
    double rowTop, rowStep, slotStep;
    double buttonsMidY;
};
// The row lengths must add up to the slots of the table's page: 3 + 4 = 7 for page 1 and 5 + 5 + 4
// = 14 for page 2. A length of 0 means no such row.
constexpr PageLayout kLayouts[] = {
    {1.15f, 1.0f, 160, 40, 70, {3, 4, 0}, 95, 72, 78, 255},
    {1.4f, 1.22f, 160, 10, 45, {5, 5, 4}, 66, 68, 74, 278},
};
constexpr double kButtonGap = 8;
// Any page other than 2 gets the first layout.
const PageLayout& layoutOf(int page) { return kLayouts[page == 2 ? 1 : 0]; }
constexpr double kCentreX = 240;
constexpr double kSlotW = 65;  // the box at 1.3

}  // namespace

ShopScene::ShopScene() {
    GameVars::newUpgrade = false;
    GameVars::startnewUpgrade = 0;
    PromoSpot::hide();
    D::menuDecor(*this);
    panel_ = D::panel(*this, kCentreX, 160, 1, 1);
    title_ = D::picture(*this, "upgrades", 0, 0);
    title_->setTouchable(false);
    cashLabel_ = D::text(*this, "Cash", 0, 0, 80, 20, kCashSize, D::kPanelInk);
    cashLabel_->setHAlign(plat::HAlign::Right);
    cashValue_ = D::text(*this, D::amount(GameVars::score), 0, 0, 120, 20, kCashSize, D::kPanelInk);
    cashValue_->setHAlign(plat::HAlign::Left);
    cashValue_->setName("cashValue");
    // Gives the panel, title and cash line their real places; they were created with provisional
    // ones. The chooser button does not exist yet, so placeButtons centres two buttons now and
    // three once buildChooserButton has run.
    buildPage(1);
    startFrames();
    Settings::save();
    buildChooserButton();
}

ShopScene::~ShopScene() = default;

// ---- pages

void ShopScene::placeFurniture(int page) {
    const PageLayout& l = layoutOf(page);
    panel_->setScaleX(l.panelScaleX);
    panel_->setScaleY(l.panelScaleY);
    // Width and height include the scale, so the scale must be set before the panel is centred.
    panel_->setPosition(D::dw(kCentreX) - panel_->width() / 2, D::dh(l.panelCY) - panel_->height() / 2);
    title_->setPosition(D::dw(kCentreX) - title_->width() / 2, D::dh(l.titleY));
    cashLabel_->setPosition(D::dw(kCentreX - 85), D::dh(l.cashY));
    cashValue_->setPosition(D::dw(kCentreX + 5), D::dh(l.cashY));
}

void ShopScene::buildPage(int page) {
    page_ = page;
    // These two record the page in the shared state. openChooser leaves them alone, so
    // closeChooser can tell which page to rebuild after page_ has become 3.
    GameVars::newUpgrade = page == 2;
    GameVars::startnewUpgrade = page == 2 ? 2 : 0;
    placeFurniture(page);
    const PageLayout& l = layoutOf(page);
    const auto defs = table().page(page);
    std::size_t k = 0;
    for (int row = 0; row < 3; ++row) {
        const int n = l.rowLengths[row];
        // Centres the row: three slots on page 1 span 78 * 2 + 65 = 221, so the first starts at
        // 240 - 110.5 = 129.5 and the next at 207.5.
        const double left = kCentreX - (l.slotStep * (n - 1) + kSlotW) / 2;
        // k runs on across the rows, so it is the slot's index on the page; the second test stops
        // the loop if the table is shorter than the layout.
        for (int c = 0; c < n && k < defs.size(); ++c, ++k) {
            const ShopTable::Slot& def = defs[k];
            auto s =
                std::make_shared<ShopSlot>(def.picture, def.overlay, D::amount(table().price(def)),
                                           left + l.slotStep * c, l.rowTop + l.rowStep * row, DressLooks::kLooks.slot);
            s->setName("slot" + std::to_string(def.number));
            s->showTick(table().bought(def));
            // k is captured by value, so the slot keeps its own index after the loop has moved on.
            s->onTouch([this, k] { buy(k); });
            addChild(s);
            slots_.push_back(std::move(s));
        }
    }
    ok_ = D::button(*this, "ok_01", "ok_02", 0, 0);
    ok_->addEventListener(plat::EventType::Triggered, [this](plat::Event&) { leave(); });
    if (page == 1) {
        pageBtn_ = D::button(*this, "newupgrades_0001", "newupgrades_0002", 0, 0);
        pageBtn_->addEventListener(plat::EventType::Triggered, [this](plat::Event&) { toPage2(); });
    } else {
        pageBtn_ = D::button(*this, "back_01", "back_02", 0, 0);
        pageBtn_->addEventListener(plat::EventType::Triggered, [this](plat::Event&) { toPage1(); });
    }
    placeButtons();
    // Sets the slot states at once instead of waiting for the next frame.
    update();
}

// The chooser button at the left of the panel's foot, then OK and the page button, centred.
void ShopScene::placeButtons() {
    const PageLayout& l = layoutOf(page_);
    std::vector<plat::Button*> row;
    // Skips a button that is not there, such as the chooser button during the first build or when
    // the chooser closes.
    for (const auto& b : {chooserBtn_, ok_, pageBtn_})
        if (b) row.push_back(b.get());
    float width = 0;
    for (const auto* b : row) width += b->width();
    // One gap fewer than buttons: three buttons have two gaps, 16 design units. The row must not
    // be empty, which holds because callers have already made OK and the page button.
    width += D::dw(kButtonGap) * static_cast<float>(row.size() - 1);
    float x = D::dw(kCentreX) - width / 2;
    for (auto* b : row) {
        b->setPosition(x, D::dh(l.buttonsMidY) - b->height() / 2);
        x += b->width() + D::dw(kButtonGap);
    }
}

// Leaves the chooser button in place, since it stays the same on both pages; openChooser removes
// it separately.
void ShopScene::removePage() {
    for (auto& s : slots_) s->removeFromParent(true);
    slots_.clear();
    for (auto* b : {&ok_, &pageBtn_}) {
        if (*b) (*b)->removeFromParent(true);
        b->reset();
    }
}

void ShopScene::toPage2() {
    // The page test also turns the call away while the chooser is open, as page_ is then 3.
    if (leaving_ || page_ != 1) return;
    removePage();
    buildPage(2);
}

void ShopScene::toPage1() {
    if (leaving_ || page_ != 2) return;
    removePage();
    buildPage(1);
}

ShopSlot* ShopScene::slot(int n) const {
    // With the slots removed, as while the chooser is open, any n gives nullptr.
    if (n < 1 || n > static_cast<int>(slots_.size())) return nullptr;
    return slots_[static_cast<std::size_t>(n - 1)].get();
}

// ---- the chooser

void ShopScene::buildChooserButton() {
    chooserBtn_ =
        std::make_shared<plat::Button>(AssetsManager::getTexture("buttonbase_over"), "Choose Decorative Items",
                                       AssetsManager::getTexture("buttonbase_over"));
    chooserBtn_->setName("chooserButton");
    chooserBtn_->setScale(1.3f);
    chooserBtn_->textField().setFontName("GameFont");
    chooserBtn_->textField().setBold(true);
    // The button's scale of 1.3 enlarges its text too, so the size is divided by it to come out
    // near 8 design units; it never falls below 1.
    chooserBtn_->textField().setFontSize(std::max(1, static_cast<int>(std::lround(D::dh(8) / 1.3f))));
    chooserBtn_->addEventListener(plat::EventType::Triggered, [this](plat::Event&) { openChooser(); });
    addChild(chooserBtn_);
    placeButtons();
}

void ShopScene::openChooser() {
    if (leaving_ || chooser_) return;
    removePage();
    title_->setVisible(false);
    cashLabel_->setVisible(false);
    cashValue_->setVisible(false);
    chooserBtn_->removeFromParent(true);
    chooserBtn_.reset();
    // Stops the refresh of the hidden cash line. With page_ at 3, buy and the page switches do
    // nothing either.
    stopFrames();
    page_ = 3;
    chooser_ = std::make_shared<DecorChooser>([this] { closeChooser(); });
    addChild(chooser_);
}

void ShopScene::closeChooser() {
    if (leaving_ || !chooser_) return;
    title_->setVisible(true);
    cashLabel_->setVisible(true);
    cashValue_->setVisible(true);
    chooser_->removeFromParent(true);
    chooser_.reset();
    startFrames();
    Settings::save();
    // A chooser opened from page 2 returns to page 2, as startnewUpgrade is still 2. The chooser
    // button follows, because openChooser dropped it.
    buildPage(GameVars::startnewUpgrade == 2 ? 2 : 1);
    buildChooserButton();
}

// ---- buying and the frames

void ShopScene::buy(std::size_t index) {
    if (leaving_ || page_ > 2) return;
    const auto defs = table().page(page_);
    // The table refuses a bought or too costly slot, and then nothing is saved. After a purchase
    // the next frame's update shows the new cash and tick.
    if (index >= defs.size() || !table().buy(defs[index])) return;
    Settings::save();
}

void ShopScene::update() {
    PromoSpot::hide();
    cashValue_->setText(D::amount(GameVars::score));
    const auto defs = table().page(page_);
    for (std::size_t k = 0; k < slots_.size() && k < defs.size(); ++k) {
        slots_[k]->showState(table().bought(defs[k]), table().affordable(defs[k]));
    }
}

void ShopScene::startFrames() {
    // An id of 0 means not listening; the test keeps a second listener from being added.
    if (!frameListener_)
        frameListener_ = addEventListener(plat::EventType::EnterFrame, [this](plat::Event&) { update(); });
}

void ShopScene::stopFrames() {
    if (!frameListener_) return;
    removeEventListener(plat::EventType::EnterFrame, frameListener_);
    frameListener_ = 0;
}

// ---- leaving

void ShopScene::backToGames() { leave(); }

void ShopScene::leave() {
    if (leaving_) return;
    // Set before anything is taken down, so a second tap or back key during the exit does nothing.
    leaving_ = true;
    stopFrames();
    Settings::save();
    PromoSpot::hide();
    slots_.clear();
    ok_ = pageBtn_ = chooserBtn_ = nullptr;
    chooser_.reset();
    removeChildren(true);
    // Sent last, when the progress is saved and the page is gone, since whoever receives it may
    // replace this scene.
    GameEvent event(Command::Games);
    dispatchEvent(event);
}
