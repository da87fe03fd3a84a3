/*
 * Runs the part of a menu that does not depend on the shop: button taps, level picks, the back key
 * and the way out. Buttons given to listen() end in clickButtons(), which tries the links first
 * and then acts by sender. Exits go through leave(), which refuses repeats, clears the menu and
 * then raises the command. Probe and banner answers that come later are dropped by leaving_ or,
 * once the menu is destroyed, by alive_.
 */
#include "screens/MenuSceneBase.h"

#include "Main.h"
#include "events/GameEvent.h"
#include "platform/ads/AdClient.h"
#include "platform/app/App.h"
#include "platform/display/Button.h"
#include "platform/display/EventType.h"
#include "platform/display/Juggler.h"
#include "platform/net/Probe.h"
#include "screens/PromoSpot.h"
#include "screens/ScreenDecor.h"
#include "utils/BuildSettings.h"
#include "utils/Settings.h"

MenuSceneBase::MenuSceneBase(const LevelMap::Layout& layout, Routes routes)
    : routes_(routes), alive_(std::make_shared<bool>(true)) {
    map_ = std::make_unique<LevelMap>(*this, layout, [this](int level) { pickLevel(level); });
    addEventListener(plat::EventType::AddedToStage, [this](plat::Event& e) {
        if (e.target() == this && !entered_) {
            entered_ = true;
            onAdded();
        }
    });
}

MenuSceneBase::~MenuSceneBase() {
    alive_.reset();
    if (ads_) ads_->dispose();
}

// ---- buttons

void MenuSceneBase::listen(const std::shared_ptr<plat::Button>& b) {
    b->addEventListener(plat::EventType::Triggered, [this](plat::Event& e) { clickButtons(e); });
}

void MenuSceneBase::buildSoundButton() {
    const Routes::Sound& s = routes_.sound;
    // The pictures show what a tap will do, so the off pair is used while the sound is on.
    const bool on = Main::soundOn;
    soundOut = ScreenDecor::button(*this, on ? s.offUp : s.onUp, on ? s.offDown : s.onDown, s.x, s.y);
    listen(soundOut);
}

void MenuSceneBase::soundSwitch() {
    ScreenDecor::switchSound(soundOut, [this] { buildSoundButton(); });
}

void MenuSceneBase::clickButtons(plat::Event& e) {
    auto* from = e.currentTarget();
    if (leaving_ || openLink(from)) return;
    if (is(from, playOut))
        openMap();
    else if (is(from, helpOut))
        leave(routes_.commands.help);
    else if (is(from, soundOut))
        soundSwitch();
    else if (is(from, backBtn))
        leave(Command::MainMenu);
    else if (is(from, backBtn1))
        closeMap();
}

// ---- the probe and the map's banner

void MenuSceneBase::startProbe() {
    std::weak_ptr<bool> alive = alive_;
    // Probes are collected, not replaced, so clearMenus() can stop each one.
    probes_.push_back(std::make_unique<plat::Probe>(Main::probeAddress(), [this, alive](bool reachable) {
        if (!alive.expired() && !leaving_) onProbe(reachable);
    }));
}

void MenuSceneBase::askBanner() {
    if (!ads_) {
        ads_ = plat::AdClient::create();
        std::weak_ptr<bool> alive = alive_;
        // Set once, together with the client; asking for the banner again reuses both.
        ads_->on(plat::AdReport::BannerReceived, [this, alive] {
            if (!alive.expired() && !leaving_) bannerAd = true;
        });
    }
    ads_->setBannerUnitId(BuildSettings::bannerUnitId());
    ads_->showBanner();
}

// ---- picking a level, the back key and leaving

void MenuSceneBase::pickLevel(int level) {
    *routes_.pick.level = level;
    *routes_.pick.levels = level;
    // Both level fields are set and saved before the play command goes out.
    Settings::save();
    leave(routes_.commands.play);
}

void MenuSceneBase::tryExit() {
    if (!reacehedMenu || leaving_) return;
    // Progress is read again even when the key only closes the map.
    routes_.loadProgress();
    if (levelmappage)
        closeMap();
    else
        leave(Command::MainMenu);
}

void MenuSceneBase::clearMenus() {
    // Set first, so taps and answers set off during the teardown below do nothing.
    leaving_ = true;
    removeEventListener(plat::EventType::EnterFrame, frameListener_);
    map_->clear();
    clearPictures();
    dropButtons();
    for (auto& p : probes_) p->stop();
    PromoSpot::hide();
    if (ads_) {
        ads_->removeBanner();
        ads_->dispose();
    }
    plat::juggler().purge();
    removeChildren(true);
}

void MenuSceneBase::leave(Command command) {
    if (leaving_) return;
    clearMenus();
    GameEvent event(command);
    // Dispatch comes last: no member is used after the listeners have run.
    dispatchEvent(event);
}
