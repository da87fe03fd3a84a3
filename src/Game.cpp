/*
 * Carries the game from the end of the loading screen to its first menu, then swaps scenes on
 * command. A per-frame update walks stage_ from WaitLoading through RequestAdvert and AdvertWait
 * to Running, at which point the update listener is removed. Control events reach handleEvent,
 * which turns their text into a Command; handleCommand finds the route and builds the scene, and
 * switchScene puts it in place of the old one. The scene and the route table are static, while the
 * matching back action is kept per instance and must change together with the scene.
 */
#include "Game.h"

#include "AssetsManager.h"
#include "Main.h"
#include "events/GameEvent.h"
#include "platform/ads/AdClient.h"
#include "platform/app/App.h"
#include "platform/app/Statics.h"
#include "platform/app/Trace.h"
#include "platform/display/EventType.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"
#include "platform/net/Probe.h"
#include "utils/BuildSettings.h"

#include <utility>

plat::DisplayObjectPtr Game::scene;
bool Game::getLoaded = false;

namespace {
// The loading clip of the advert wait: frames, opacity, scale and design position.
constexpr int kLoaderFrames = 4;
constexpr int kLoaderDigits = 4;
constexpr float kLoaderFps = 12;
constexpr float kLoaderAlpha = 0.4f;
constexpr float kLoaderScale = 1.8f;
constexpr double kLoaderX = 195, kLoaderY = 140;
// Frames the advert wait lasts at most.
constexpr int kAdvertWaitFrames = 1000;
}  // namespace

namespace {
std::map<Command, Game::Route>& routeTable() {
    // A function-local static is built on first use, so routes can be registered during static
    // initialisation of another source file without depending on the order of the files.
    static std::map<Command, Game::Route> table;
    return table;
}
[[maybe_unused]] const bool kEnrolled = plat::Statics::enrolValues(Game::scene, Game::getLoaded, routeTable());
}  // namespace

std::map<Command, Game::Route>& Game::routes() { return routeTable(); }

void Game::registerRoute(Command command, Route route) { routes()[command] = std::move(route); }
void Game::unregisterRoute(Command command) { routes().erase(command); }
bool Game::hasRoute(Command command) { return routes().count(command) != 0; }

bool Game::hasBackAction(Command command) {
    const auto it = routes().find(command);
    return it != routes().end() && it->second.back != nullptr;
}

// The scene and getLoaded are static and outlive an instance, so a new root clears what an earlier
// one left. Probe and advert callbacks hold a weak reference to alive_ and return early once this
// object is gone.
Game::Game() : alive_(std::make_shared<bool>(true)) {
    scene.reset();
    getLoaded = false;
    addEventListener(plat::EventType::AddedToStage, [this](plat::Event& e) {
        // Only this object's own arrival on the stage counts, and routerAttached_ keeps a second
        // arrival from adding a second listener, which would handle each command twice.
        if (e.target() != this || routerAttached_) return;
        routerAttached_ = true;
        addEventListener(GameEvent::CONTROL_TYPE, [this](plat::Event& ev) { handleEvent(ev); });
    });
    updateListener_ = addEventListener(plat::EventType::EnterFrame, [this](plat::Event&) { update(); });
    std::weak_ptr<bool> alive = alive_;
    probe_ = std::make_unique<plat::Probe>(Main::probeAddress(), [this, alive](bool reachable) {
        if (alive.expired()) return;
        netInfo_ = reachable;
        probeReported_ = true;
    });
}

Game::~Game() {
    // The token goes first, so that a report raised while the advert is being disposed of finds it
    // expired and leaves the members alone.
    alive_.reset();
    scene.reset();
    disposeAdvert();
}

void Game::handleEvent(plat::Event& e) {
    auto* ge = dynamic_cast<GameEvent*>(&e);
    if (!ge) return;
    const auto command = Commands::named(ge->command);
    if (!command) {
        plat::trace("Game: ignored unknown command \"" + ge->command + "\"");
        return;
    }
    handleCommand(*command);
}

// --- start-up phase 2 and the advert wait ---

void Game::update() {
    switch (stage_) {
    case Stage::WaitLoading:
        // Main sets trade to 1 when it takes the loading screen down, so the menu background and
        // the loader never start while that screen is still up.
        if (AssetsManager::initialised() && Main::trade == 1) startPhase2();
        break;
    case Stage::RequestAdvert: requestAdvert(); break;
    case Stage::AdvertWait: advertWait(); break;
    case Stage::Running: break;
    }
}

void Game::startPhase2() {
    phase2_ = true;
    AssetsManager::loadImage("image3.png");
    background_ = std::make_shared<plat::Image>(AssetsManager::getTexture("menu_bg"));
    addChild(background_);
    loader_ = std::make_shared<plat::MovieClip>(AssetsManager::getTextures("loader", kLoaderFrames, kLoaderDigits),
                                                kLoaderFps);
    loader_->setLoop(true);
    loader_->setAlpha(kLoaderAlpha);
    loader_->setScale(kLoaderScale);
    loader_->setX(static_cast<float>(AssetsManager::convertWidth(kLoaderX)));
    loader_->setY(static_cast<float>(AssetsManager::convertHeight(kLoaderY)));
    addChild(loader_);
    plat::juggler().add(loader_);
    loader_->play();
    adtimeNum_ = 0;
    stage_ = Stage::RequestAdvert;
}

void Game::requestAdvert() {
    const std::string unit = BuildSettings::fullScreenUnitId();
    ads_ = plat::AdClient::create();
    ads_->setUnitIds(unit, unit);
    getLoaded = false;
    ads_->cache();
    ads_->show();
    std::weak_ptr<bool> alive = alive_;
    receivedListener_ = ads_->on(plat::AdReport::Received, [this, alive] {
        // Disposal empties ads_ before it calls the client, so a late report is recognised by the
        // null pointer as well as by the expired token.
        if (alive.expired() || !ads_ || dismissedHooked_) return;
        // The dismissal is listened for once, even when a second advert is received.
        dismissedHooked_ = true;
        dismissedListener_ = ads_->on(plat::AdReport::Dismissed, [this, alive] {
            if (alive.expired() || !ads_) return;
            getLoaded = true;
            ads_->off(plat::AdReport::Dismissed, dismissedListener_);
            disposeAdvert();
        });
    });
    stage_ = Stage::AdvertWait;
}

void Game::advertWait() {
    // netInfo_ starts false, so a probe that has not reported yet counts as no network and the
    // menu comes up without waiting for the advert.
    if (!netInfo_) {
        removeLoader();
        showFirstMenu();
        disposeAdvert();
        return;
    }
    // The client needs no disposal here: the dismissal handler that set getLoaded has already done
    // it.
    if (getLoaded) {
        removeLoader();
        showFirstMenu();
        return;
    }
    // The count starts at 0 and is raised before the test, so the 1000th waiting frame ends the
    // wait, after about 33 seconds at the 30 frames per second that Main sets.
    if (++adtimeNum_ == kAdvertWaitFrames) {
        disposeAdvert();
        removeLoader();
        showFirstMenu();
    }
}

void Game::disposeAdvert() {
    if (!ads_) return;
    // Moving the pointer out first makes a nested call return at once, and the local copy keeps
    // the client alive through dispose().
    auto ads = std::move(ads_);
    ads->dispose();
    // Disposal may come from inside the client's own report: it is let go on the next turn.
    if (auto* app = plat::App::current()) app->post([ads] {});
}

void Game::removeLoader() {
    if (loader_) {
        plat::juggler().remove(loader_.get());
        loader_->removeFromParent(true);
        loader_.reset();
    }
    if (background_) {
        background_->removeFromParent(true);
        background_.reset();
    }
}

void Game::showFirstMenu() {
    stage_ = Stage::Running;
    // This runs inside the listener being removed. Without a MainMenu route the stage is still
    // Running and no scene is shown, but later commands are routed as usual.
    removeEventListener(plat::EventType::EnterFrame, updateListener_);
    const auto it = routes().find(Command::MainMenu);
    if (it == routes().end()) {
        plat::trace("Game: no scene for \"MainMenu\"");
        return;
    }
    scene = it->second.build();
    sceneBack_ = it->second.back;
    addChild(scene);
    plat::trace("Game: top menu shown");
}

// --- the scene router ---

void Game::handleCommand(Command command) {
    // A scene may raise a command while it is being built or added. Such commands queue up and run
    // in order of arrival, one after each finished change.
    if (changing_) {
        // Wait for the change in progress to finish.
        pendingCommands_.push_back(command);
        return;
    }
    const auto it = routes().find(command);
    if (it == routes().end()) {
        plat::trace("Game: no scene for \"" + std::string(Commands::text(command)) + "\"");
        return;
    }
    changing_ = true;
    // The route is copied because building the scene could change the table and invalidate the
    // iterator.
    const Route route = it->second;
    switchScene(route.build(), route.back);
    changing_ = false;
    if (!pendingCommands_.empty()) {
        const Command next = pendingCommands_.front();
        pendingCommands_.pop_front();
        handleCommand(next);
    }
}

void Game::switchScene(plat::DisplayObjectPtr next, BackAction back) {
    if (auto old = scene) {
        removeChild(old);
        retire(std::move(old));
    }
    // Clears every clip, tween and delayed call, also those the new scene's constructor made.
    plat::juggler().purge();
    scene = std::move(next);
    sceneBack_ = std::move(back);
    // Adding comes after the purge, so whatever the scene puts on the juggler in response to being
    // added survives; the new back action is already in place by then.
    if (scene) addChild(scene);
}

// The old scene stays alive, off the tree, until the handler that raised the command has
// returned; it is released on the next loop turn.
void Game::retire(plat::DisplayObjectPtr old) {
    auto release = [old]() mutable {
        old->dispose();
        old.reset();
    };
    if (auto* app = plat::App::current())
        app->post(std::move(release));
    else
        release();
}

void Game::tryBackPress() {
    // Both are copied because the back method may raise a command that replaces scene and
    // sceneBack_ while it is still running.
    const auto current = scene;
    const auto back = sceneBack_;
    if (current && back) back(*current);
}
