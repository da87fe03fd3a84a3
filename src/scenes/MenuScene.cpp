/*
 * Runs the dress menu as a chain: onAdded loads the progress and starts the probe, then curtains,
 * figures and title slide in, one stage starting the next when its tween completes, and the
 * buttons are built only at the end. openMap hides these pieces behind the level map and closeMap
 * brings them back. The flags netInfo and levelmappage together decide whether the promo clip
 * shows, and update applies that decision on every frame until the scene is leaving.
 */
#include "scenes/MenuScene.h"

#include "AssetsManager.h"
#include "objects/items.h"
#include "platform/ads/AdClient.h"
#include "platform/app/App.h"
#include "platform/display/Button.h"
#include "platform/display/EventType.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "scenes/DressLooks.h"
#include "screens/LevelMap.h"
#include "screens/PromoSpot.h"
#include "screens/ScreenDecor.h"
#include "utils/DeviceManager.h"
#include "utils/GameVars.h"
#include "utils/ProgressCopy.h"
#include "utils/Settings.h"

namespace {

using D = ScreenDecor;
using plat::Transition;
using plat::TweenProperty;

constexpr double kIntroDelay = 0.8;
constexpr double kMoveTime = 0.5;
constexpr double kTitleTime = 1.0;
constexpr double kColumnX = 213, kColumnTop = 130, kColumnStep = 25;
constexpr float kCornerScale = 0.7f;
constexpr float kBadgeScale = 0.8f;
constexpr double kBadgeX = 370, kBadgeY = 290;
constexpr float kPromoScale = 0.6f;

}  // namespace

// The level and the level list are passed by address, so the base class works on the shared values
// and not on copies.
MenuScene::MenuScene()
    : MenuSceneBase(DressLooks::kLooks.map, {.pick = {.level = &GameVars::level, .levels = &GameVars::levels},
                                             .commands = {.play = Command::Games, .help = Command::Help},
                                             .sound = {"soundoff_01", "soundoff_02", "soundon_01", "soundon_02",
                                                       kColumnX, kColumnTop + kColumnStep * 2},
                                             .loadProgress = &MenuScene::loadGames}) {}

// ---- the progress copy

void MenuScene::loadGames() { ProgressCopy::copy(ProgressCopy::Reader::DressMenu); }

// ---- entry and intro

void MenuScene::onAdded() {
    // State left by an earlier showing is cleared first, so the map starts closed and the intro
    // starts as not yet finished.
    bannerAd = reacehedMenu = levelmappage = false;
    map().clear();
    Settings::loads();
    loadGames();
    startProbe();
    buildBackdrop();
    // Listening starts before the intro, so the promo clip can already appear while the pictures
    // are still moving.
    frameListener_ = addEventListener(plat::EventType::EnterFrame, [this](plat::Event&) { update(); });
    startIntro();
}

void MenuScene::buildBackdrop() {
    netInfo = false;
    D::backdrop(*this);
    credit_ = D::text(*this, "Created by Morvane", 190, 210, 230, 200, 14);
    arrayMenus.push_back(D::picture(*this, "menu_bgmirror", 192, 10));
}

void MenuScene::startIntro() {
    // shared_from_this needs a scene that a shared_ptr already owns, so the intro cannot be
    // started from the constructor.
    plat::juggler().delayCall([this] { introCurtains(); }, kIntroDelay, shared_from_this());
}

void MenuScene::introCurtains() {
    auto left = D::picture(*this, "menu_curtain_01", 1, -300);
    auto right = D::picture(*this, "menu_curtain_02", 370, -300);
    arrayMenus.push_back(left);
    arrayMenus.push_back(right);
    plat::juggler().tween(left, kMoveTime, Transition::EaseInOutBounce)->animate(TweenProperty::Y, D::dh(1));
    // Both curtains take the same time, so only the right one carries the callback; with one on
    // each, the figures would be built twice.
    plat::juggler()
        .tween(right, kMoveTime, Transition::EaseInOutBounce)
        ->animate(TweenProperty::Y, D::dh(1))
        .onComplete([this] { introFigures(); });
}

void MenuScene::introFigures() {
    struct Move {
        const char* name;
        double y, fromX, toX;
    };
    // The values after the name are y, start x and end x: the dress comes in from the right, 500
    // to 350, the other two from the left.
    static constexpr Move kMoves[] = {
        {"menu_dress", 100, 500, 350}, {"menu_bgstand", 100, -400, 0}, {"menu_character", 10, -400, 2}};
    for (const Move& m : kMoves) {
        auto img = D::picture(*this, m.name, m.fromX, m.y);
        arrayMenus.push_back(img);
        auto& tween =
            plat::juggler().tween(img, kMoveTime, Transition::EaseInOut)->animate(TweenProperty::X, D::dw(m.toX));
        // Only the character's tween leads on to the title, so introTitle runs once for the three
        // figures.
        if (std::string(m.name) == "menu_character") {
            img->setScaleX(0.9f);
            img->setScaleY(1.2f);
            tween.onComplete([this] { introTitle(); });
        }
    }
}

void MenuScene::introTitle() {
    auto title = D::picture(*this, "menutitle_weddingdress", 170, -400);
    arrayMenus.push_back(title);
    plat::juggler()
        .tween(title, kTitleTime, Transition::EaseInOutBounce)
        ->animate(TweenProperty::Y, D::dh(20))
        .onComplete([this] { endIntro(); });
}

// By now arrayMenus holds all seven pictures (mirror, two curtains, three figures, title), so
// hiding the list for the level map misses none.
void MenuScene::endIntro() {
    for (auto& img : arrayMenus) plat::juggler().removeTweens(img.get());
    plat::juggler().purge();
    reacehedMenu = true;
    buildButtons();
}

// ---- buttons

void MenuScene::buildButtons() {
    // Rows lie 25 apart from 130. Row 2, at 180, is left out below because the constructor gave
    // that place to the sound switch.
    auto column = [](int row) { return kColumnTop + kColumnStep * row; };
    playOut = D::button(*this, "play_01", "play_02", kColumnX, column(0));
    helpOut = D::button(*this, "help_01", "help_02", kColumnX, column(1));
    buildSoundButton();
    // Built by hand from its textures, so unlike the D::button ones it needs its own addChild
    // further down.
    googleplayBtn = std::make_shared<plat::Button>(AssetsManager::getTexture("googleplay"), "",
                                                   AssetsManager::getTexture("googleplay_over"));
    googleplayBtn->setScale(kCornerScale);
    googleplayBtn->setPosition(D::dw(4), D::dh(4));
    fbBtn = D::button(*this, "facebook", "facebook_over", 0, 4, kCornerScale);
    // Replaces the x of 0 given above: it depends on the neighbour's scaled width, so that button
    // must be scaled and placed first.
    fbBtn->setX(googleplayBtn->x() + googleplayBtn->width() + D::dw(4));
    mbBtn = D::button(*this, "moregames_01", "moregames_02", kColumnX, column(3));
    backBtn = D::button(*this, "back_01", "back_02", kColumnX, column(4));
    addChild(googleplayBtn);
    for (const auto& b : {playOut, helpOut, fbBtn, mbBtn, backBtn, googleplayBtn}) listen(b);
    // One upgrade already set is enough to leave the badge out. This is decided once, when the
    // buttons are built, so later code must allow for a null newUpimage.
    bool noneBought = true;
    for (int i = 1; i <= GameVars::kUpUpgrades; ++i) noneBought = noneBought && !GameVars::upUpgrade[i];
    if (noneBought) {
        newUpimage = std::make_shared<items>("newupImage");
        newUpimage->setName("newupImage");
        newUpimage->setScale(kBadgeScale);
        newUpimage->setPosition(D::dw(kBadgeX), D::dh(kBadgeY));
        // Lets touches pass through the badge to whatever lies under it.
        newUpimage->setTouchable(false);
        addChild(newUpimage);
    }
}

// ---- the house-advert clip

void MenuScene::placePromo() {
    const double x = DeviceManager::usesDpi() == DeviceManager::usesXhdpi ? 450 : 400;
    PromoSpot::show(x, std::nullopt, kPromoScale);
}

void MenuScene::onProbe(bool reachable) {
    probeAnswered_ = true;
    netInfo = reachable;
    // An answer that arrives while the map is open is only recorded; closeMap or the next update
    // then places the clip.
    if (reachable && !levelmappage) placePromo();
}

void MenuScene::update() {
    if (leaving_) return;
    // Without a positive answer from the probe the clip is left alone here.
    if (netInfo) {
        if (levelmappage)
            PromoSpot::hide();
        else
            placePromo();
    }
    map().frame();
}

// ---- the level map

void MenuScene::showMenuPieces(bool shown) {
    showButtons(shown);
    if (credit_) credit_->setVisible(shown);
    if (newUpimage) newUpimage->setVisible(shown);
    for (auto& img : arrayMenus) img->setVisible(shown);
}

void MenuScene::openMap() {
    // A second opening would stack another panel and another pair of buttons over the first.
    if (levelmappage || leaving_) return;
    showMenuPieces(false);
    PromoSpot::hide();
    levelmappage = true;
    // Added before the two buttons below so that they are drawn over it, and made untouchable so
    // that it takes no taps.
    mapPanel_ = D::picture(*this, "upgradebox", 45, 5);
    mapPanel_->setScaleX(1.3f);
    mapPanel_->setScaleY(1.25f);
    mapPanel_->setTouchable(false);
    map().open(GameVars::storelevel);
    // In the panel's lower corners, beside the "Level Locked" line.
    mbBtn1 = D::button(*this, "moregames_01", "moregames_02", 354, 274);
    backBtn1 = D::button(*this, "back_01", "back_02", 72, 274);
    listen(mbBtn1);
    listen(backBtn1);
    askBanner();
}

void MenuScene::closeMap() {
    // Makes the call harmless when the map is not open, so the back key needs no check of its own.
    if (!levelmappage) return;
    levelmappage = false;
    showMenuPieces(true);
    removeMapButtons();
    if (mapPanel_) mapPanel_->removeFromParent(true);
    mapPanel_.reset();
    map().close();
    if (netInfo)
        placePromo();
    else
        PromoSpot::hide();
    // Removes the banner only if one was noted, and clears the note so that the next opening
    // starts without one.
    if (bannerAd) {
        ads()->removeBanner();
        bannerAd = false;
    }
}

// ---- leaving

void MenuScene::clearPictures() {
    // Gives up this scene's references only; taking the pictures off the display is not done here.
    arrayMenus.clear();
    newUpimage.reset();
    credit_.reset();
    mapPanel_.reset();
}
