/*
 * Runs the jewellery menu and, within the same scene, its level map; levelmappage tells which of
 * the two is in front, and one box picture serves as the panel of both. Entering reloads the saved
 * state, resets the flags, starts a probe and builds pictures first, then buttons. openMap hides
 * the menu's pieces and adds two buttons of its own; closeMap reverses that and probes again,
 * since the promo is shown only from a probe's answer.
 */
#include "jewelery/MenuSceneJewel.h"

#include "jewelery/JewelLooks.h"
#include "platform/ads/AdClient.h"
#include "platform/app/Statics.h"
#include "platform/display/Button.h"
#include "platform/display/EventType.h"
#include "platform/display/Image.h"
#include "screens/LevelMap.h"
#include "screens/PromoSpot.h"
#include "screens/ScreenDecor.h"
#include "utils/DeviceManager.h"
#include "utils/GameVars.h"
#include "utils/ProgressCopy.h"
#include "utils/Settings.h"

namespace {

using D = ScreenDecor;

[[maybe_unused]] const bool kEnrolled = plat::Statics::enrolValue(MenuSceneJewel::netInfo);

constexpr double kColumnX = 175, kColumnTop = 140, kColumnStep = 25;
constexpr float kCornerScale = 0.7f;
constexpr double kCornerMargin = 4;
constexpr double kBoxX = 120, kBoxY = 30;
constexpr float kBoxScaleY = 1.2f;
constexpr double kMapX = 50, kMapY = 20;
constexpr float kMapScaleX = 1.7f, kMapScaleY = 1.18f;
constexpr double kMapButtonsY = 290, kMapBackX = 8, kMapMoreX = 418;
constexpr float kPromoScale = 0.5f;

}  // namespace

// The sound button takes row 2 of the button column, at 140 + 25 * 2 = 190, the row buildButtons
// leaves free.
MenuSceneJewel::MenuSceneJewel()
    : MenuSceneBase(JewelLooks::kLooks.map, {.pick = {.level = &GameVars::jewellevel, .levels = &GameVars::jewellevels},
                                             .commands = {.play = Command::JewelGame, .help = Command::JewelHelp},
                                             .sound = {"jewelsoundoff_0001", "jewelsoundoff_0002", "jewelsoundon_0001",
                                                       "jewelsoundon_0002", kColumnX, kColumnTop + kColumnStep * 2},
                                             .loadProgress = &MenuSceneJewel::loadGames}) {}

// ---- the progress copy

void MenuSceneJewel::loadGames() { ProgressCopy::copy(ProgressCopy::Reader::JewelMenu); }

// ---- entry

void MenuSceneJewel::onAdded() {
    Settings::loads();
    loadGames();
    // netInfo is static and outlives the scene, so an earlier menu's answer would still stand
    // without this reset. It comes before startProbe so that it cannot wipe out the new answer.
    bannerAd = netInfo = reacehedMenu = levelmappage = false;
    map().clear();
    startProbe();
    buildPicture();
    buildButtons();
    frameListener_ = addEventListener(plat::EventType::EnterFrame, [this](plat::Event&) { map().frame(); });
    reacehedMenu = true;
}

void MenuSceneJewel::buildPicture() {
    D::backdrop(*this, "jewelmenu_bg");
    D::picture(*this, "jewelmenu_curtain_01", 0, 0)->setTouchable(false);
    // The stand is added before the box and the character after it, which sets what overlaps what.
    // The backdrop and curtain are left out of pictures_, so they stay visible behind the map.
    auto stand = D::picture(*this, "jewelmenu_bgstand", 0, 200);
    box_ = D::picture(*this, "jewelmenu_box", kBoxX, kBoxY);
    box_->setTouchable(false);
    placeBox(false);
    auto character = D::picture(*this, "jewelmenu_character", 310, 30);
    auto sand = D::picture(*this, "jewelmenu_bgsand2", 0, 110);
    auto title = D::picture(*this, "menutitle_jewlery", 140, 50);
    pictures_ = {character, sand, title, stand};
    for (auto& p : pictures_) p->setTouchable(false);
}

// ---- buttons

void MenuSceneJewel::buildButtons() {
    // Rows lie 25 units apart: play at 140, help at 165, more games at 215, back at 240.
    auto column = [](int row) { return kColumnTop + kColumnStep * row; };
    playOut = D::button(*this, "jewelplay_0001", "jewelplay_0002", kColumnX, column(0));
    helpOut = D::button(*this, "help_0001", "help_0001", kColumnX, column(1));
    buildSoundButton();
    fbBtn = D::button(*this, "facebook", "facebook_over", 0, kCornerMargin, kCornerScale);
    // The x is set only now because it depends on the button's own width: its right edge lands 4
    // units from the right of the 480-unit stage. The googleplay button is then placed 4 units to
    // the left of this one, so this one must be placed first.
    fbBtn->setX(D::dw(480 - kCornerMargin) - fbBtn->width());
    mbBtn = D::button(*this, "moregame_0001", "moregame_0002", kColumnX, column(3));
    backBtn = D::button(*this, "jewelback_0001", "jewelback_0002", kColumnX, column(4));
    googleplayBtn = D::button(*this, "googleplay", "googleplay_over", 0, kCornerMargin, kCornerScale);
    googleplayBtn->setX(fbBtn->x() - D::dw(kCornerMargin) - googleplayBtn->width());
    for (const auto& b : {playOut, helpOut, fbBtn, mbBtn, backBtn, googleplayBtn}) listen(b);
}

// ---- the probe and the house-advert clip

void MenuSceneJewel::onProbe(bool reachable) {
    ++probesAnswered_;
    netInfo = reachable;
    // An answer can come after the map was opened; it is counted and kept in netInfo, but the
    // promo must not appear over the map.
    if (!reachable || levelmappage) return;
    PromoSpot::show(DeviceManager::usesDpi() == DeviceManager::usesXhdpi ? 35 : 30, std::nullopt, kPromoScale);
}

// ---- the level map

void MenuSceneJewel::showMenuPieces(bool shown) {
    showButtons(shown);
    for (auto& p : pictures_) p->setVisible(shown);
}

void MenuSceneJewel::placeBox(bool onMap) {
    // Scale and position are set outright, not multiplied, so opening and closing the map
    // repeatedly cannot make the box drift.
    box_->setScaleX(onMap ? kMapScaleX : 1.0f);
    box_->setScaleY(onMap ? kMapScaleY : kBoxScaleY);
    box_->setPosition(D::dw(onMap ? kMapX : kBoxX), D::dh(onMap ? kMapY : kBoxY));
}

void MenuSceneJewel::openMap() {
    // A second opening would add another pair of map buttons, and one while leaving would build
    // onto a scene being taken down.
    if (levelmappage || leaving_) return;
    levelmappage = true;
    showMenuPieces(false);
    PromoSpot::hide();
    placeBox(true);
    map().open(GameVars::storejewellevel);
    mbBtn1 = D::button(*this, "moregames_01", "moregames_02", kMapMoreX, kMapButtonsY);
    backBtn1 = D::button(*this, "back_01", "back_02", kMapBackX, kMapButtonsY);
    listen(mbBtn1);
    listen(backBtn1);
    askBanner();
}

// A banner not received yet is left: it shows when it comes, and the next closing removes it.
void MenuSceneJewel::closeMap() {
    if (!levelmappage || leaving_) return;
    levelmappage = false;
    removeMapButtons();
    map().close();
    if (bannerAd) {
        ads()->removeBanner();
        bannerAd = false;
    }
    placeBox(false);
    showMenuPieces(true);
    // openMap hid the promo, and answers during the map did not show it, so a new probe is needed
    // to bring it back. levelmappage must already be false by now, or onProbe would drop the
    // answer.
    startProbe();
}

// ---- leaving

void MenuSceneJewel::clearPictures() {
    // From here box() gives nullptr and menuPictures() is empty.
    pictures_.clear();
    box_.reset();
}
