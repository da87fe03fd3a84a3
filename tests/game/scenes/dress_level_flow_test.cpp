// Whole dress levels played headless with a fixed seed: the guided level, served, unserved and
// late-cash levels, and the back key over the boxes.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "DressPlayKit.h"
#include "GameSceneProbe.h"
#include "objects/CustMain.h"
#include "objects/items.h"
#include "platform/ads/AdClient.h"
#include "platform/display/Button.h"
#include "play/PlayHud.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneFloor.h"
#include "support/MemorySecureStore.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

namespace {

std::string stored(DressPlayKit& k, const std::string& field) {
    auto it = k.store->entries().find(Settings::keyOf(field));
    return it == k.store->entries().end() ? "" : it->second;
}

// Plays with the serving player until a command comes; the stored levels are read as it comes.
struct Played {
    std::string command;
    std::string levels, storelevel;
    double scored = 0;
    double cashAtStart = 0;
    int frames = 0;
};

Played serveLevel(DressPlayKit& k, int limit) {
    Played p;
    k.root->addEventListener("gamecontrol", [&](plat::Event&) {
        p.levels = stored(k, "levels");
        p.storelevel = stored(k, "storelevel");
        p.scored = inside(k.scene).scored();
    });
    k.startPlay();
    p.cashAtStart = GameVars::cash;
    for (; p.frames < limit && k.commands.empty(); ++p.frames) {
        k.serveStep();
        k.frame();
    }
    if (!k.commands.empty()) p.command = k.commands.front();
    return p;
}

}  // namespace

// Every seed puts the two customers on other seats and stands, and every screen class sizes the
// pictures anew, so each one's bubble stands somewhere else while the guided step waits for its tap.
class GuidedLevel : public ::testing::TestWithParam<std::tuple<ScreenClass, uint64_t>> {};

TEST_P(GuidedLevel, PassesAtTheSecondCashCollection) {
    DressPlayKit k(std::get<0>(GetParam()), 1, {}, std::get<1>(GetParam()));
    ASSERT_TRUE(k.art) << "played on the real atlas";
    k.startPlay();
    ASSERT_TRUE(inside(k.scene).arrow());
    EXPECT_FALSE(inside(k.scene).arrow()->visible());
    int tapsWithArrow = 0, collections = 0;
    for (int i = 0; i < 20000 && k.commands.empty(); ++i) {
        if (k.assistantIdle() && !inside(k.scene).Paused()) {
            const int before = k.taps;
            const bool arrowShown = inside(k.scene).arrow() && inside(k.scene).arrow()->visible();
            const bool cashShown = inside(k.scene).cash() && inside(k.scene).cash()->visible();
            k.serveStep();
            if (k.taps > before) {
                EXPECT_TRUE(arrowShown) << "frame " << i << ": every step of the guided level has its arrow";
                tapsWithArrow += arrowShown;
                collections += cashShown;
            }
        }
        k.frame();
    }
    ASSERT_EQ(k.commands, std::vector<std::string>{"LevelUp"}) << "after " << k.taps << " taps";
    EXPECT_EQ(collections, 2);
    EXPECT_GE(tapsWithArrow, 12);
    EXPECT_EQ(k.lostTaps, 0) << "every tap met what it was aimed at";
    EXPECT_EQ(k.taps, 14) << "the target box's OK, then one tap for each of the 13 guided steps: none is lost";
    EXPECT_EQ(GameVars::levels, 2);
    EXPECT_EQ(stored(k, "levels"), "2");
    EXPECT_EQ(GameVars::timer, 0) << "the guided level's clock ran out without effect";
}

INSTANTIATE_TEST_SUITE_P(Seeds, GuidedLevel,
                         ::testing::Combine(::testing::Values(kDesignClass, kHdpiClass, kXhdpiClass),
                                            ::testing::Range<uint64_t>(1, 17)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "Seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST(DressLevelFlow, ServedLevelsPassAndSaveFirst) {
    struct Case {
        int level;
        std::vector<std::string> owned = {};
        const char* command;
        const char* levels;
        const char* storelevel;
    };
    std::vector<std::string> everything;
    for (int i = 1; i <= 7; ++i) everything.push_back("upItem" + std::to_string(i));
    for (int i = 1; i <= 14; ++i) everything.push_back("upUpgrade" + std::to_string(i));
    const Case cases[] = {
        {.level = 2, .command = "LevelUp", .levels = "3", .storelevel = "3"},
        {.level = 24, .owned = everything, .command = "LevelUp", .levels = "25", .storelevel = "25"},
        {.level = 25, .owned = everything, .command = "GameWon", .levels = "1", .storelevel = "25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        DressPlayKit k(c.level, c.owned, 3);
        const Played p = serveLevel(k, 30 * 400);
        ASSERT_EQ(p.command, c.command) << "earned " << inside(k.scene).scored() << " of "
                                        << inside(k.scene).targetScore();
        EXPECT_EQ(k.commands.size(), 1u);
        EXPECT_EQ(p.levels, c.levels) << "saved before the command";
        EXPECT_EQ(p.storelevel, c.storelevel);
        EXPECT_GE(p.scored, inside(k.scene).targetScore());
        EXPECT_EQ(GameVars::scores, p.scored);
        EXPECT_EQ(GameVars::cash - p.cashAtStart, p.scored) << "every payment is also cash";
        EXPECT_EQ(GameVars::score, GameVars::cash);
        EXPECT_GE(p.frames, 30 * (c.level == 2 ? 60 : 172));
    }
}

TEST(DressLevelFlow, NoTapsEndsInGameOverOnceEveryoneLeftAngry) {
    DressPlayKit k(2, {}, 5, 300);
    const int commitsAtStart = k.store->commitCount();
    k.startPlay();
    int lastPresent = 0;
    for (int i = 0; i < 30 * 200 && k.commands.empty(); ++i) {
        k.frame();
        if (!k.customers().empty()) lastPresent = i;
    }
    ASSERT_EQ(k.commands, std::vector<std::string>{"GameOver"});
    EXPECT_TRUE(inside(k.scene).reachTimeUp());
    EXPECT_GT(lastPresent, 30 * 60) << "the last customer left after the time was up";
    EXPECT_EQ(inside(k.scene).scored(), 0);
    EXPECT_EQ(GameVars::score, 300) << "the money stays";
    EXPECT_EQ(k.store->commitCount(), commitsAtStart) << "a failed level saves nothing itself";
}

TEST(DressLevelFlow, TimeUpWaitsForTheCashPile) {
    DressPlayKit k(2, {}, 3);
    k.startPlay();
    // Serve until the first payment, then leave the pile on the counter.
    for (int i = 0; i < 30 * 120 && !inside(k.scene).cash()->visible(); ++i) {
        k.serveStep();
        k.frame();
    }
    ASSERT_TRUE(inside(k.scene).cash()->visible());
    for (int i = 0; i < 30 * 200 && !(inside(k.scene).reachTimeUp() && k.customers().empty()); ++i) k.frame();
    ASSERT_TRUE(inside(k.scene).reachTimeUp());
    ASSERT_TRUE(k.customers().empty());
    k.frames(30);
    EXPECT_TRUE(k.commands.empty()) << "the level waits for the cash pile";
    EXPECT_EQ(GameVars::timer, 0);
    const double cash = GameVars::cash;
    k.tapCashPile();
    EXPECT_EQ(GameVars::cash, cash) << "collecting credits nothing";
    EXPECT_FALSE(inside(k.scene).counter()->fill);
    k.frame();
    EXPECT_EQ(k.commands.size(), 1u);
}

TEST(DressLevelFlow, BackKeyOverTheBoxes) {
    DressPlayKit k(3);
    ASSERT_TRUE(inside(k.scene).box());
    EXPECT_EQ(inside(k.scene).box()->kind(), PlayBox::Kind::Target);
    k.scene->tryExit();  // the target box: as its OK
    EXPECT_FALSE(inside(k.scene).box());
    EXPECT_FALSE(inside(k.scene).Paused());
    struct Case {
        const char* what;
        plat::Button* (*open)(DressPlayKit&) = nullptr;
        bool exitBoxAfterBack;
    };
    const Case cases[] = {
        {.what = "pause box: back is Continue",
         .open = [](DressPlayKit& k) { return inside(k.scene).hud()->pause.get(); },
         .exitBoxAfterBack = false},
        {.what = "help box: back is Back",
         .open = [](DressPlayKit& k) { return inside(k.scene).hud()->help.get(); },
         .exitBoxAfterBack = false},
        {.what = "playing: back opens the exit box", .exitBoxAfterBack = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.open) {
            k.tap(*c.open(k));
            EXPECT_TRUE(inside(k.scene).Paused());
            ASSERT_TRUE(inside(k.scene).box());
        }
        k.scene->tryExit();
        EXPECT_EQ(inside(k.scene).box() && inside(k.scene).box()->kind() == PlayBox::Kind::Exit, c.exitBoxAfterBack);
        EXPECT_EQ(inside(k.scene).Paused(), c.exitBoxAfterBack);
    }
    k.scene->tryExit();  // the exit box is open: nothing
    ASSERT_TRUE(inside(k.scene).box());
    EXPECT_EQ(inside(k.scene).box()->kind(), PlayBox::Kind::Exit);
    const int commits = k.store->commitCount();
    k.tap(*k.boxButton("yes_01"));
    EXPECT_EQ(k.commands, std::vector<std::string>{"Menu"});
    EXPECT_EQ(k.store->commitCount(), commits) << "leaving through the menu saves nothing";
    k.frames(5);
    EXPECT_EQ(k.commands.size(), 1u);
}

TEST(DressLevelFlow, AdvertWaitAfterAPassedLevel) {
    struct Case {
        const char* what;
        plat::AdScript script;
        int framesToLevelUp;  // from the pass, with the frames of the advert itself
        bool shown;
    };
    const Case cases[] = {
        {.what = "no advert comes: the wait gives up",
         .script = {-1, -1, -1, false},
         .framesToLevelUp = 600,
         .shown = false},
        {.what = "an advert shown and closed after 40 frames, then 100 more",
         .script = {5, 40, -1, false},
         .framesToLevelUp = 0,
         .shown = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::AdClient::setScript(c.script);
        DressPlayKit k(2, {}, 3);
        k.scene->setNetworkReachable(true);
        k.startPlay();
        for (int i = 0; i < 30 * 400 && !k.scene->advertWaiting() && k.commands.empty(); ++i) {
            k.serveStep();
            k.frame();
        }
        ASSERT_TRUE(k.scene->advertWaiting());
        EXPECT_TRUE(k.commands.empty());
        EXPECT_EQ(GameVars::levels, 3) << "saved before the wait";
        k.scene->tryExit();  // the back key does nothing during the wait
        int frames = 0;
        for (; frames < 2000 && k.commands.empty(); ++frames) k.h.stepFrames(1);
        EXPECT_EQ(k.commands, std::vector<std::string>{"LevelUp"});
        if (c.framesToLevelUp)
            EXPECT_EQ(frames, c.framesToLevelUp);
        else
            EXPECT_GE(frames, 140);
        EXPECT_FALSE(k.scene->advertWaiting());
    }
    plat::AdClient::setScript({});
}

// Within one frame the assistant's step runs before the customers' step, so a state the assistant
// writes at a hand-over is stepped in the same frame and never seen between frames.
TEST(DressLevelFlow, HandOversAreSteppedInTheFrameTheyAreWritten) {
    const std::set<DressState> handOvers = {DressState::GoingToOrder,        DressState::GoingtoWalk,
                                            DressState::GoingtoDressCounter, DressState::GoingtoCashCounter,
                                            DressState::GoingWithPacket,     DressState::gotDress};
    std::set<DressState> seen;
    for (int level : {5, 12}) {
        SCOPED_TRACE(level);
        DressPlayKit k(level, {}, 4);
        k.startPlay();
        for (int i = 0; i < 30 * 300 && k.commands.empty(); ++i) {
            k.serveStep();
            k.frame();
            for (const auto& c : k.customers()) {
                EXPECT_EQ(handOvers.count(c->State), 0u) << c->State << " at frame " << i;
                seen.insert(c->State);
            }
        }
        EXPECT_EQ(k.commands.size(), 1u);
    }
    for (const DressState s : {DressState::TimeChecking1, DressState::TimeChecking2, DressState::TimeChecking3,
                               DressState::DressTesting, DressState::AskingPack, DressState::HappyGoing})
        EXPECT_EQ(seen.count(s), 1u) << s << " was reached";
}

// The scene answers its actors' questions from the game: the level, the purchases, and a payment
// that raises both the level's earnings and the player's cash.
TEST(DressLevelFlow, TheFloorAnswersItsActorsFromTheGame) {
    DressPlayKit k(9, {"upItem2", "upUpgrade6", "upUpgrade14"}, 3);
    GameSceneFloor& floor = *inside(k.scene).floorView();
    EXPECT_EQ(static_cast<CustFloor&>(floor).level(), 9);
    EXPECT_EQ(static_cast<HeroFloor&>(floor).level(), 9);
    const DressPayment::Flags bought = floor.purchases();
    for (int n = 1; n <= DressPayment::kItems; ++n) EXPECT_EQ(bought[DressPayment::itemFlag(n)], n == 2) << n;
    for (int n = 1; n <= DressPayment::kUpgrades; ++n)
        EXPECT_EQ(bought[DressPayment::upgradeFlag(n)], n == 6 || n == 14) << n;
    const double cash = GameVars::cash;
    const auto scored = inside(k.scene).scored();
    floor.earn(37);
    EXPECT_EQ(GameVars::cash - cash, 37);
    EXPECT_EQ(inside(k.scene).scored() - scored, 37);
}
