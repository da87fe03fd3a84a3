// The jewellery level-up, game-over, game-won and help screens: texts, buttons, what they advance
// and save, the banner and the house-advert clip.
#include <gtest/gtest.h>

#include <chrono>

#include "AdClip.h"
#include "DressScreensKit.h"
#include "Main.h"
#include "jewelery/GameOverSceneJewel.h"
#include "jewelery/LevelUpSceneJewel.h"
#include "jewelery/MenuSceneJewel.h"
#include "platform/ads/AdClient.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "screens/EndScreen.h"
#include "screens/LevelMap.h"
#include "screens/PromoSpot.h"
#include "support/LoopbackServer.h"
#include "support/MemorySecureStore.h"
#include "utils/DeviceManager.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

namespace {

// The state a jewellery level leaves behind: level 24 (25 for the game-won screen) ended with
// 1830, earning 350 of 400; after a pass the play scene saved the next level already.
void endOfLevel(const std::string& screen) {
    GameVars::jewellevel = screen == "JewelGameWon" ? 25 : 24;
    GameVars::jewellevels = screen == "JewelGameWon" ? 1 : 25;
    GameVars::storejewellevel = 25;
    GameVars::jewelscore = 1830;
    GameVars::scores = 350;
    GameVars::targetscore = 400;
}

TEST(JewelEndScreens, TextsButtonsSavesAndWaysOut) {
    struct Screen {
        const char* command;
        const char* title;
        std::vector<std::pair<std::string, std::string>> lines = {};
        std::vector<std::pair<std::string, std::string>> ways;  // a button's up picture (or "back") and its command
        int saves;
        int levelAfter;
    };
    const std::vector<Screen> screens = {
        {.command = "JewelLevelUp",
         .title = "jewelleveup",
         .lines = {{"Level", "24"}, {"Cash", "1830"}},
         .ways = {{"jewelok_0001", "JewelGame"}, {"jewelshop_0001", "JewelShop"}, {"back", "JewelGame"}},
         .saves = 1,
         .levelAfter = 25},
        {.command = "JewelGameOver",
         .title = "jewelgameover",
         .lines = {{"Level", "24"}, {"Cash", "1830"}, {"Earned", "350/400"}},
         .ways = {{"jewelmenu_0001", "JewelMenu"}, {"jewelplayagain_0001", "JewelGame"}, {"back", "JewelMenu"}},
         .saves = 1,
         .levelAfter = 24},
        {.command = "JewelGameWon",
         .title = "jewelgamewon",
         .lines = {{"Level", "25"}, {"Cash", "1830"}},
         .ways = {{"jewelplayagain_0001", "MainMenu"}, {"back", "MainMenu"}},
         .saves = 1,
         .levelAfter = 1},
        {.command = "JewelHelp",
         .title = "jewelhelp",
         .ways = {{"jewelback_0001", "JewelMenu"}, {"back", "JewelMenu"}},
         .saves = 0,
         .levelAfter = 24},
    };
    for (const Screen& s : screens) {
        for (const auto& [way, command] : s.ways) {
            SCOPED_TRACE(std::string(s.command) + " / " + way);
            DressScreensKit k;
            endOfLevel(s.command);
            PromoSpot::show(30, 8, 0.5);  // as the scene before left it
            k.go(s.command);
            auto* screen = k.scene<EndScreen>();
            ASSERT_NE(screen, nullptr);
            ASSERT_NE(k.h().findByName(s.title), nullptr);
            for (const auto& [label, value] : s.lines) EXPECT_EQ(screen->lineValue(label), value) << label;
            EXPECT_EQ(screen->lineValue("Earned").empty(), std::string(s.command) != "JewelGameOver");
            int buttons = 0;
            for (const auto& [up, _] : s.ways)
                if (up != "back") {
                    ++buttons;
                    EXPECT_NE(dynamic_cast<plat::Button*>(k.h().findByName(up).get()), nullptr) << up;
                }
            EXPECT_EQ(k.store->commitCount(), s.saves);
            if (s.saves) {
                EXPECT_EQ(k.stored("jewelscore"), "1830");
                EXPECT_EQ(k.stored("jewellevels"), std::string(s.command) == "JewelGameWon" ? "1" : "25");
                EXPECT_EQ(k.stored("storejewellevel"), "25");
            }
            EXPECT_EQ(GameVars::jewellevel, s.levelAfter);
            k.frames(2);
            EXPECT_TRUE(PromoSpot::state().visible) << "no screen here hides the clip";
            if (way == "back")
                k.back();
            else
                k.tap(*k.h().findByName(way));
            ASSERT_FALSE(k.commands.empty());
            EXPECT_EQ(k.commands.front(), command);
            EXPECT_EQ(k.commitsAtCommand.front(), s.saves) << "leaving saves nothing more";
            EXPECT_TRUE(screen->left());
            EXPECT_EQ(screen->numChildren(), 0) << "children released before the command";
            k.back();  // the router's scene now; the one that left hears nothing
            EXPECT_EQ(screen->left(), true);
        }
    }
}

// The play scene set the money of the failed level without saving it: the game-over screen's
// save keeps it, and the level to resume stays the failed one across a restart.
TEST(JewelEndScreens, GameOverKeepsTheFailedLevelsMoneyAcrossARestart) {
    auto store = std::make_shared<plat::MemorySecureStore>();
    {
        DressScreensKit k(store);
        k.seed({{"jewelscore", "500"}, {"jewellevels", "7"}, {"storejewellevel", "7"}});
        k.go("JewelMenu");
        GameVars::jewellevel = 7;
        GameVars::jewelscore = 730;
        k.go("JewelGameOver");
        EXPECT_EQ(k.scene<EndScreen>()->lineValue("Cash"), "730");
        EXPECT_EQ(k.stored("jewelscore"), "730");
        EXPECT_EQ(k.stored("jewellevels"), "7");
    }
    GameVars::resetToLaunch();
    DressScreensKit k(store);
    k.go("JewelMenu");
    EXPECT_EQ(GameVars::jewelscore, 730);
    EXPECT_EQ(GameVars::jewellevel, 7);
    EXPECT_EQ(GameVars::cash, 730);
}

// After the last level the level to resume is 1 while every level stays open.
TEST(JewelEndScreens, GameWonResumesAtLevelOneWithEveryLevelOpen) {
    auto store = std::make_shared<plat::MemorySecureStore>();
    {
        DressScreensKit k(store);
        endOfLevel("JewelGameWon");
        k.go("JewelGameWon");
        EXPECT_EQ(GameVars::jewellevel, 1);
    }
    GameVars::resetToLaunch();
    DressScreensKit k(store);
    k.go("JewelMenu");
    auto* menu = k.scene<MenuSceneJewel>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GameVars::jewellevel, 1);
    k.tap(*menu->playOut);
    for (int i = 1; i <= LevelMap::kLevels; ++i) EXPECT_FALSE(menu->map().padlock(i)->visible()) << i;
}

// Online, the clip goes to x 480, 395 or 360 by screen class (moved left as far as its picture
// needs to stay on the screen), y 30 on the level-up screen and 8 on the others, scale 0.5.
// Offline it stays hidden; the level-up screen asks for its banner either way and lets the
// advertising client go on every way out.
TEST(JewelEndScreens, ClipPlaceByScreenClassAndTheLevelUpBanner) {
    struct Case {
        ScreenClass screen;
        const char* command;
        bool online;
        float x, y;  // stage pixels
    };
    const ScreenClass xhdpi{5, 1024, 768, "1024x768"}, xdpi{4, 960, 640, "960x640"};
    const std::vector<Case> cases = {
        {.screen = xhdpi,
         .command = "JewelLevelUp",
         .online = true,
         .x = 1024 - 100,
         .y = 72},  // 480 would put it past the right edge
        {.screen = xdpi, .command = "JewelGameOver", .online = true, .x = 790, .y = 16},
        {.screen = kDesignClass, .command = "JewelGameWon", .online = true, .x = 360, .y = 8},
        {.screen = kSmallClass, .command = "JewelLevelUp", .online = true, .x = 320 - 100, .y = 22.5f},
        {.screen = kDesignClass, .command = "JewelLevelUp", .online = false, .x = 0, .y = 0},
        {.screen = kDesignClass, .command = "JewelGameOver", .online = false, .x = 0, .y = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen.name) + " " + c.command + (c.online ? " online" : " offline"));
        testsupport::LoopbackServer server;
        server.route("/probe", 200, "ok");
        DressScreensKit k(nullptr, c.screen);
        // A banner picture 200 x 40 stage pixels: 100 wide at half scale.
        Main::addPromo->addChild(std::make_shared<plat::Quad>(200, 40, 0x3366CC));
        if (c.online) Main::setProbeAddress(server.url("/probe"));
        endOfLevel(c.command);
        k.go(c.command);
        auto* screen = k.scene<EndScreen>();
        ASSERT_NE(screen, nullptr);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!screen->probeAnswered() && std::chrono::steady_clock::now() < deadline) k.h().app().turn();
        ASSERT_TRUE(screen->probeAnswered());
        k.frames(2);
        EXPECT_EQ(Main::addPromo->visible(), c.online);
        if (c.online) {
            EXPECT_NEAR(Main::addPromo->x(), c.x, 0.5);
            EXPECT_NEAR(Main::addPromo->y(), c.y, 0.5);
            EXPECT_FLOAT_EQ(Main::addPromo->scaleX(), 0.5f);
            EXPECT_FLOAT_EQ(Main::addPromo->scaleY(), 0.5f);
        }
        const bool levelUp = std::string(c.command) == "JewelLevelUp";
        auto ads = screen->ads();
        ASSERT_EQ(ads != nullptr, levelUp) << "only the level-up screen shows a banner";
        if (!levelUp) continue;
        EXPECT_TRUE(ads->bannerShowing());
        k.tap(*k.h().findByName("jewelshop_0001"));
        EXPECT_TRUE(ads->disposed());
        EXPECT_FALSE(ads->bannerShowing());
    }
}

// A probe answer that comes after the screen has left is dropped.
TEST(JewelEndScreens, LateProbeAnswerIsDropped) {
    DressScreensKit k;
    endOfLevel("JewelLevelUp");
    k.game->handleCommand(Command::JewelLevelUp);  // an empty address answers on a later loop turn
    auto* screen = k.scene<EndScreen>();
    ASSERT_NE(screen, nullptr);
    auto keep = Game::scene;
    k.back();
    k.frames(3);
    EXPECT_FALSE(screen->probeAnswered());
}

}  // namespace
