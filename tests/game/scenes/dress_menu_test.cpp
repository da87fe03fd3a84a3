// The dress menu: the progress copy, the intro and back key, the sound switch, the badge, links,
// the level map's lock rule, picks, the "Level Locked" note and the map's banners.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AdClip.h"
#include "AssetsManager.h"
#include "DressScreensKit.h"
#include "Main.h"
#include "objects/items.h"
#include "platform/ads/AdClient.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "scenes/MenuScene.h"
#include "screens/LevelMap.h"
#include "screens/PromoSpot.h"
#include "support/LoopbackServer.h"
#include "support/MemorySecureStore.h"
#include "support/RecordingLinkOpener.h"
#include "utils/BuildSettings.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

#include <chrono>

namespace {

plat::TexturePtr AssetsManagerTexture(const std::string& name) { return AssetsManager::getTexture(name); }

MenuScene& openMenu(DressScreensKit& k) {
    k.go("Menu");
    MenuScene* m = k.scene<MenuScene>();
    EXPECT_NE(m, nullptr);
    return *m;
}

// ---- the progress copy

struct CopyCase {
    const char* name;
    std::map<std::string, ProgressValue> saved = {};
    int level, storelevel, checkPlayed, storejewellevel;
    double forBag1, forMatBig, money;
    bool upItem2;
};

TEST(DressMenuCopy, DefaultsZeroRulesFirstRunAndBadValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<CopyCase> cases = {
        {.name = "fresh install",
         .level = 1,
         .storelevel = 1,
         .checkPlayed = 2,
         .storejewellevel = 1,
         .forBag1 = 1,
         .forMatBig = 0,
         .money = 0,
         .upItem2 = false},
        {.name = "levels 7, no checkPlayed: first run opens up to 7",
         .saved = {{"levels", 7.0}, {"storelevel", 3.0}},
         .level = 7,
         .storelevel = 7,
         .checkPlayed = 2,
         .storejewellevel = 1,
         .forBag1 = 1,
         .forMatBig = 0,
         .money = 0,
         .upItem2 = false},
        {.name = "checkPlayed 2 keeps the stored storelevel",
         .saved = {{"levels", 4.0}, {"storelevel", 25.0}, {"checkPlayed", 2.0}},
         .level = 4,
         .storelevel = 25,
         .checkPlayed = 2,
         .storejewellevel = 1,
         .forBag1 = 1,
         .forMatBig = 0,
         .money = 0,
         .upItem2 = false},
        {.name = "a stored 0 counts as absent for storelevel and checkPlayed only",
         .saved = {{"storelevel", 0.0},
                   {"checkPlayed", 0.0},
                   {"storejewellevel", 0.0},
                   {"forBag1", 0.0},
                   {"forMatBig", 0.0}},
         .level = 1,
         .storelevel = 1,
         .checkPlayed = 2,
         .storejewellevel = 1,
         .forBag1 = 0,
         .forMatBig = 0,
         .money = 0,
         .upItem2 = false},
        {.name = "checkPlayed 2 with storelevel 0 opens level 1 only",
         .saved = {{"levels", 5.0}, {"storelevel", 0.0}, {"checkPlayed", 2.0}},
         .level = 5,
         .storelevel = 1,
         .checkPlayed = 2,
         .storejewellevel = 1,
         .forBag1 = 1,
         .forMatBig = 0,
         .money = 0,
         .upItem2 = false},
        {.name = "money and choices",
         .saved = {{"score", 1234.5}, {"forMatBig", 2.0}, {"upItem2", std::string("true")}},
         .level = 1,
         .storelevel = 1,
         .checkPlayed = 2,
         .storejewellevel = 1,
         .forBag1 = 1,
         .forMatBig = 2,
         .money = 1234.5,
         .upItem2 = true},
        {.name = "not a number, negative, out of range, odd flag",
         .saved = {{"levels", std::string("abc")},
                   {"storelevel", -4.0},
                   {"checkPlayed", 2.0},
                   {"score", nan},
                   {"forMatBig", 1.5},
                   {"upItem2", std::string("TRUE")},
                   {"storejewellevel", 99.0}},
         .level = 1,
         .storelevel = 1,
         .checkPlayed = 2,
         .storejewellevel = 25,
         .forBag1 = 1,
         .forMatBig = 0,
         .money = 0,
         .upItem2 = false},
        {.name = "levels above 25 are clamped",
         .saved = {{"levels", 40.0}},
         .level = 25,
         .storelevel = 25,
         .checkPlayed = 2,
         .storejewellevel = 1,
         .forBag1 = 1,
         .forMatBig = 0,
         .money = 0,
         .upItem2 = false},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameVars::resetToLaunch();
        GameVars::levels = 9;
        GameVars::jewelscore = 77;
        GameVars::levelOver = true;
        Settings::progressObject = c.saved;
        MenuScene::loadGames();
        EXPECT_EQ(GameVars::level, c.level);
        EXPECT_EQ(GameVars::storelevel, c.storelevel);
        EXPECT_EQ(GameVars::checkPlayed, c.checkPlayed);
        EXPECT_EQ(GameVars::storejewellevel, c.storejewellevel);
        EXPECT_EQ(GameVars::forBag[1], c.forBag1);
        EXPECT_EQ(GameVars::forMatBig, c.forMatBig);
        EXPECT_EQ(GameVars::score, c.money);
        EXPECT_EQ(GameVars::cash, c.money);
        EXPECT_EQ(GameVars::gamescore, c.money);
        EXPECT_EQ(GameVars::upItem[2], c.upItem2);
        EXPECT_EQ(GameVars::levels, 9) << "levels is left as it is";
        EXPECT_EQ(GameVars::jewelscore, 77) << "the jewellery money is not loaded";
        EXPECT_TRUE(GameVars::levelOver) << "an absent levelOver leaves the field";
    }
    Settings::progressObject.clear();
    GameVars::resetToLaunch();
}

// ---- the lock rule over stored levels

TEST(DressMenuMap, LockRuleOverStoredLevels) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> saved;
        int open;
    };
    const std::vector<Case> cases = {
        {.name = "stored 1", .saved = {{"storelevel", "1"}, {"checkPlayed", "2"}}, .open = 1},
        {.name = "stored 5", .saved = {{"storelevel", "5"}, {"checkPlayed", "2"}}, .open = 5},
        {.name = "stored 25", .saved = {{"storelevel", "25"}, {"checkPlayed", "2"}}, .open = 25},
        {.name = "missing", .saved = {{"checkPlayed", "2"}}, .open = 1},
        {.name = "stored 0", .saved = {{"storelevel", "0"}, {"checkPlayed", "2"}}, .open = 1},
        {.name = "not a number", .saved = {{"storelevel", "lots"}, {"checkPlayed", "2"}}, .open = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DressScreensKit k;
        k.seed(c.saved);
        MenuScene& m = openMenu(k);
        k.passIntro();
        ASSERT_TRUE(m.reacehedMenu);
        k.tap(*m.playOut);
        ASSERT_TRUE(m.levelmappage);
        for (int i = 1; i <= LevelMap::kLevels; ++i) {
            const bool open = i <= c.open;
            ASSERT_NE(m.map().cell(i), nullptr);
            EXPECT_EQ(m.map().padlock(i)->visible(), !open) << "level " << i;
            EXPECT_FLOAT_EQ(m.map().number(i)->alpha(), open ? 1.0f : 0.5f) << "level " << i;
        }
        EXPECT_FALSE(m.playOut->visible()) << "the menu's pieces hide under the map";
        // The highest open level starts; a locked one only shows its note.
        if (c.open < LevelMap::kLevels) {
            k.touch(*m.map().cell(c.open + 1), plat::TouchPhase::Began);
            EXPECT_TRUE(m.map().highlight(c.open + 1)->visible());
            k.touch(*m.map().cell(c.open + 1), plat::TouchPhase::Ended);
            EXPECT_FALSE(m.map().highlight(c.open + 1)->visible());
            EXPECT_NE(m.map().note(), nullptr);
            EXPECT_TRUE(k.commands.empty());
        }
        k.tap(*m.map().cell(c.open));
        ASSERT_EQ(k.commands, std::vector<std::string>{"Games"});
        EXPECT_EQ(k.stored("levels"), std::to_string(c.open));
        EXPECT_EQ(k.stored("checkPlayed"), "2");
        EXPECT_TRUE(m.left());
        EXPECT_EQ(m.numChildren(), 0);
    }
}

TEST(DressMenuMap, LockedNoteLastsTwentyFramesFromTheFirstTap) {
    DressScreensKit k;
    MenuScene& m = openMenu(k);
    k.passIntro();
    k.tap(*m.playOut);
    k.tap(*m.map().cell(3));
    plat::TextField* note = m.map().note();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), "Level Locked");
    k.frames(10);
    k.tap(*m.map().cell(7));
    EXPECT_EQ(m.map().note(), note) << "a second locked tap makes no second note";
    k.tap(*m.backBtn1);
    EXPECT_FALSE(m.levelmappage);
    k.frames(9);
    EXPECT_EQ(m.map().note(), note) << "the note belongs to the scene and outlives the map";
    k.frames(1);
    EXPECT_EQ(m.map().note(), nullptr);
}

// ---- intro, back key, sound switch, badge, links

TEST(DressMenu, BackKeyWaitsForTheIntroThenClosesTheMapThenLeaves) {
    DressScreensKit k;
    MenuScene& m = openMenu(k);
    k.frames(80);
    k.back();
    EXPECT_TRUE(k.commands.empty());
    EXPECT_EQ(m.playOut, nullptr) << "no buttons during the intro";
    k.frames(6);
    ASSERT_TRUE(m.reacehedMenu);
    ASSERT_EQ(m.arrayMenus.size(), 7u);
    k.tap(*m.playOut);
    k.back();
    EXPECT_FALSE(m.levelmappage);
    EXPECT_TRUE(m.playOut->visible());
    EXPECT_TRUE(k.commands.empty());
    k.back();
    EXPECT_EQ(k.commands, std::vector<std::string>{"MainMenu"});
    k.back();  // the next scene's back method; the menu is gone and raises nothing more
    EXPECT_EQ(k.commands.size(), 1u);
}

TEST(DressMenu, SoundSwitchRebuildsItsButton) {
    DressScreensKit k;
    MenuScene& m = openMenu(k);
    k.passIntro();
    AssetsManager::startMusic();
    const std::string first = m.soundOut->name();
    EXPECT_EQ(first, "soundoff_01");
    k.tap(*m.soundOut);
    EXPECT_FALSE(Main::soundOn);
    EXPECT_FALSE(AssetsManager::musicStarted());
    EXPECT_EQ(m.soundOut->name(), "soundon_01");
    k.tap(*m.soundOut);
    EXPECT_TRUE(Main::soundOn);
    EXPECT_TRUE(AssetsManager::musicStarted()) << "the music starts again";
    EXPECT_EQ(m.soundOut->name(), first);
    AssetsManager::stopMusic();
    EXPECT_EQ(k.store->commitCount(), 0) << "the switch is not saved";
}

TEST(DressMenu, BadgeOnlyWhileNoSecondPageUpgradeIsOwned) {
    for (int bought = 0; bought <= GameVars::kUpUpgrades; bought += 7) {
        SCOPED_TRACE(bought);
        DressScreensKit k;
        if (bought) k.seed({{"upUpgrade" + std::to_string(bought), "true"}});
        MenuScene& m = openMenu(k);
        k.passIntro();
        if (!bought) {
            ASSERT_NE(m.newUpimage, nullptr);
            k.tap(*m.playOut);
            EXPECT_FALSE(m.newUpimage->visible());
            k.tap(*m.backBtn1);
            EXPECT_TRUE(m.newUpimage->visible());
        } else {
            EXPECT_EQ(m.newUpimage, nullptr);
        }
    }
}

TEST(DressMenu, LinksHelpAndBack) {
    struct Case {
        const char* button;
        std::vector<std::string> links = {};
        std::vector<std::string> commands = {};
    };
    const std::vector<Case> cases = {
        {.button = "googleplay", .links = {BuildSettings::storeLink()}},
        {.button = "moregames_01", .links = {BuildSettings::storeLink()}},
        {.button = "facebook", .links = {BuildSettings::socialLink()}},
        {.button = "help_01", .commands = {"Help"}},
        {.button = "back_01", .commands = {"MainMenu"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        DressScreensKit k;
        MenuScene& m = openMenu(k);
        k.passIntro();
        plat::Button* b = nullptr;
        for (auto* x : {m.googleplayBtn.get(), m.mbBtn.get(), m.fbBtn.get(), m.helpOut.get(), m.backBtn.get()})
            if (x->upState() == AssetsManagerTexture(c.button)) b = x;
        ASSERT_NE(b, nullptr);
        k.tap(*b);
        std::vector<std::string> expectedLinks;
        for (const auto& l : c.links)
            if (!l.empty()) expectedLinks.push_back(l);
        EXPECT_EQ(k.links->opened(), expectedLinks);
        EXPECT_EQ(k.commands, c.commands);
        if (!c.commands.empty()) {
            EXPECT_FALSE(PromoSpot::state().visible);
        }
    }
}

// The link buttons in the top-left corner cover no part of the bride (her tiara included) on any
// screen class: under each button the screen is the same with her and without her.
TEST(DressMenu, LinkButtonsLeaveTheBrideClear) {
    for (const ScreenClass& screen : {kDesignClass, kHdpiClass, kXhdpiClass}) {
        SCOPED_TRACE(screen.name);
        DressScreensKit k(nullptr, screen);
        MenuScene& m = openMenu(k);
        k.passIntro();
        plat::Image* bride = nullptr;
        for (const auto& img : m.arrayMenus)
            if (img->texture() == AssetsManagerTexture("menu_character")) bride = img.get();
        ASSERT_NE(bride, nullptr);
        const std::string size = screen.name;
        k.shoot("dress-menu-links-" + size);
        const std::vector<std::pair<const char*, plat::Button*>> links = {{"store", m.googleplayBtn.get()},
                                                                          {"social", m.fbBtn.get()}};
        for (auto [name, b] : links) b->setVisible(false);
        k.shoot("dress-menu-under-links-" + size);
        bride->setVisible(false);
        k.shoot("dress-menu-under-links-no-bride-" + size);
        const plat::BitmapPtr with = plat::Bitmap::load(k.shots[1]), without = plat::Bitmap::load(k.shots[2]);
        ASSERT_TRUE(with && without);
        for (auto [name, b] : links) {
            const plat::Rect r = b->bounds(nullptr);
            int covered = 0;
            for (int y = static_cast<int>(std::floor(r.y)); y < static_cast<int>(std::ceil(r.bottom())); ++y)
                for (int x = static_cast<int>(std::floor(r.x)); x < static_cast<int>(std::ceil(r.right())); ++x)
                    covered += with->pixel(x, y) != without->pixel(x, y);
            EXPECT_EQ(covered, 0) << "pixels of the bride under the " << name << " button";
        }
    }
}

// ---- the probe and the house-advert clip

TEST(DressMenu, ClipFollowsTheProbeAndTheMap) {
    for (bool reachable : {true, false}) {
        SCOPED_TRACE(reachable ? "reachable" : "unreachable");
        testsupport::LoopbackServer server;
        server.route("/probe", reachable ? 200 : 503, "");
        DressScreensKit k;
        Main::setProbeAddress(server.url("/probe"));
        MenuScene& m = openMenu(k);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!m.probeAnswered() && std::chrono::steady_clock::now() < deadline) k.h().app().turn();
        ASSERT_TRUE(m.probeAnswered());
        EXPECT_EQ(m.netInfo, reachable);
        EXPECT_EQ(m.playOut, nullptr) << "still in the intro";
        EXPECT_EQ(PromoSpot::state().visible, reachable) << "a reachable answer shows the clip during the intro";
        EXPECT_EQ(Main::addPromo->visible(), reachable);
        if (reachable) {
            EXPECT_FLOAT_EQ(Main::addPromo->x(), 400);
            EXPECT_FLOAT_EQ(Main::addPromo->scaleX(), 0.6f);
        }
        k.passIntro();
        k.tap(*m.playOut);
        k.frames(1);
        EXPECT_FALSE(Main::addPromo->visible()) << "hidden while the map is open";
        k.tap(*m.backBtn1);
        k.frames(1);
        EXPECT_EQ(PromoSpot::state().visible, reachable);
        k.tap(*m.helpOut);
        EXPECT_FALSE(Main::addPromo->visible()) << "leaving hides it";
    }
}

// ---- the map's banners

TEST(DressMenuMap, EachOpeningAsksForABannerAndClosingRemovesAReceivedOne) {
    DressScreensKit k;
    MenuScene& m = openMenu(k);
    k.passIntro();
    EXPECT_EQ(m.ads(), nullptr) << "no advertising before the map opens";
    k.tap(*m.playOut);
    ASSERT_NE(m.ads(), nullptr);
    k.tap(*m.backBtn1);  // before the receipt: the banner is left to come
    EXPECT_FALSE(m.bannerAd);
    k.frames(2);
    EXPECT_TRUE(m.bannerAd) << "a banner asked for arrives after the map closed";
    EXPECT_TRUE(m.ads()->bannerShowing());
    for (int i = 0; i < 2; ++i) {
        k.tap(*m.playOut);
        k.frames(2);
        EXPECT_TRUE(m.bannerAd);
        k.tap(*m.backBtn1);
        EXPECT_FALSE(m.bannerAd);
        EXPECT_FALSE(m.ads()->bannerShowing());
    }
    k.tap(*m.playOut);  // a request pending as the scene leaves is cancelled
    auto ads = m.ads();
    k.tap(*m.map().cell(1));
    k.frames(3);
    EXPECT_TRUE(ads->disposed());
    EXPECT_FALSE(ads->bannerShowing());
}

}  // namespace
