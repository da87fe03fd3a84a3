/*
 * Puts the real Game router on a headless harness and installs the shared stores, ad script, link
 * opener, fonts and advert clip around it. The destructor takes these down again, so two kits must
 * not overlap in time. Control events raised on the game are logged with the store's commit count
 * and the level at that moment. Time moves when frames are stepped: go, frames, passIntro and
 * shoot do that, while tap, touch and back leave the stepping to the test.
 */
#include "DressScreensKit.h"

#include <gtest/gtest.h>

#include "AdClip.h"
#include "AssetsManager.h"
#include "Main.h"
#include "events/GameEvent.h"
#include "platform/ads/AdClient.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Fonts.h"
#include "platform/display/Sprite.h"
#include "platform/net/LinkOpener.h"
#include "scenes/GameScene.h"
#include "screens/PromoSpot.h"
#include "support/MemoryRecordStore.h"
#include "support/MemorySecureStore.h"
#include "support/RecordingLinkOpener.h"
#include "utils/GameVars.h"
#include "utils/LocalStorage.h"
#include "utils/Settings.h"

#include <filesystem>

// A carried store is shared with the caller, so its entries outlive this kit and can be handed to
// the next one.
DressScreensKit::DressScreensKit(std::shared_ptr<plat::MemorySecureStore> carried, ScreenClass screen)
    : store(carried ? std::move(carried) : std::make_shared<plat::MemorySecureStore>()) {
    plat::AdClient::setScript(
        {.receiveAfterFrames = 1, .dismissAfterFrames = 1, .bannerAfterFrames = 1, .draw = false});
    Main::setProbeAddress(std::string());
    Main::soundOn = true;
    PromoSpot::reset();
    // Must come before the font line and the first h() call: the floor kit makes sure the media
    // folder is set, and h() dereferences floor_.
    floor_ = std::make_unique<FloorTestKit>(screen);
    plat::Fonts::registerFont("GameFont", AssetsManager::mediaDir() + "/fonts/GameFont.ttf");
    // The house-advert clip as start-up makes it: hidden, above the tree (no server: no picture).
    Main::addPromo = std::make_shared<AdClip>();
    Main::addPromo->setVisible(false);
    h().overlay().addChild(Main::addPromo);
    Settings::setStore(store);
    LocalStorage::setRecordStore(std::make_shared<plat::MemoryRecordStore>());
    // Progress is static, so values left in memory by an earlier test would otherwise mix with
    // this store.
    Settings::progressObject.clear();
    links = std::make_shared<plat::RecordingLinkOpener>();
    plat::LinkOpener::install(links);
    Game::registerGameScenes();
    game = std::make_shared<Game>();
    // Heard before the router's own listener, which builds the next scene.
    game->addEventListener(GameEvent::CONTROL_TYPE, [this](plat::Event& e) {
        // The three lists grow together, so one index describes the same command in each.
        commands.push_back(static_cast<GameEvent&>(e).command);
        commitsAtCommand.push_back(store->commitCount());
        levelAtCommand.push_back(GameVars::level);
    });
    h().stage().addChild(game);
}

DressScreensKit::~DressScreensKit() {
    // The game goes first, while the stores, the link opener and the harness it may still use are
    // in place.
    game->removeFromParent(true);
    game.reset();
    h().stepFrames(1);  // released scenes go
    Game::scene.reset();
    plat::LinkOpener::install(nullptr);
    Settings::setStore(nullptr);
    LocalStorage::setRecordStore(nullptr);
    Settings::progressObject.clear();
    plat::AdClient::setScript({});
    Main::setProbeAddress(std::nullopt);
    PromoSpot::reset();
    Main::addPromo->removeFromParent(true);
    Main::addPromo.reset();
    // Reset by hand rather than left to member destruction, so the harness and its stage are gone
    // before the fonts close.
    floor_.reset();
    plat::Fonts::closeAll();
}

void DressScreensKit::go(std::string_view command) {
    const auto next = Commands::named(command);
    if (!next) {
        ADD_FAILURE() << "no command is named \"" << command << "\"";
        return;
    }
    game->handleCommand(*next);
    frames(1);
}

void DressScreensKit::frames(int n) { h().stepFrames(n); }

namespace {
// A box at x 100 that is 40 wide gives x 120.
plat::Point middle(const plat::DisplayObject& target) {
    const plat::Rect b = target.bounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}
}  // namespace

// The middle is measured anew on each call, so a target that moved between two phases is touched
// at its new place, and it must still exist. Different ids stand for separate fingers.
void DressScreensKit::touch(const plat::DisplayObject& target, plat::TouchPhase phase, int id) {
    const plat::Point p = middle(target);
    h().touch(id, phase, p.x, p.y);
}

// The place is taken once: the touch that begins may remove the target.
void DressScreensKit::tap(const plat::DisplayObject& target) {
    const plat::Point p = middle(target);
    h().touch(0, plat::TouchPhase::Began, p.x, p.y);
    h().touch(0, plat::TouchPhase::Ended, p.x, p.y);
}

void DressScreensKit::back() { game->tryBackPress(); }

// A fixed count of frames; the menu itself is not asked.
void DressScreensKit::passIntro() { frames(90); }

// Writes straight into the store's entries, leaving Settings::progressObject as it is; fields not
// named keep their values.
void DressScreensKit::seed(const std::map<std::string, std::string>& fields) {
    for (const auto& [field, value] : fields) store->entries()[Settings::keyOf(field)] = value;
}

// A missing entry reads as an empty string, the same as one saved empty.
std::string DressScreensKit::stored(const std::string& field) const {
    const auto it = store->entries().find(Settings::keyOf(field));
    return it == store->entries().end() ? std::string() : it->second;
}

std::string DressScreensKit::screenshot(const std::string& name) {
    const std::string dir = std::string(LISSELLE_BUILD_DIR) + "/screens";
    std::filesystem::create_directories(dir);
    std::string path = dir + "/" + name + ".png";
    h().screenshot(path);
    return path;
}

// A failed expectation does not stop the test, so the path is kept either way.
void DressScreensKit::shoot(const std::string& name) {
    frames(1);
    const std::string path = screenshot(name);
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
    shots.push_back(path);
}
