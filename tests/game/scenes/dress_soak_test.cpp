// Soak: many dress levels with random taps at random frames, each brought to its end.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "DressPlayKit.h"
#include "GameSceneProbe.h"
#include "objects/CustMain.h"
#include "objects/items.h"
#include "platform/display/Button.h"
#include "scenes/DressLevelTable.h"
#include "scenes/GameScene.h"
#include "utils/GameVars.h"

namespace {

constexpr int kFps = 30;
// After the time is up a player who serves everybody ends the level within this many seconds.
constexpr int kClosingSeconds = 120;

void checkShop(DressPlayKit& k, int level, int frame) {
    ASSERT_TRUE(std::isfinite(GameVars::cash)) << "level " << level << " frame " << frame;
    ASSERT_GE(GameVars::cash, 0) << "level " << level << " frame " << frame;
    ASSERT_GE(inside(k.scene).scored(), 0);
    if (!inside(k.scene).customer()) return;
    std::set<int> seats;
    for (const auto& c : k.customers()) {
        const bool seated = c->positionNum >= 8 && c->positionNum <= 10 &&
                            (c->State == DressState::sitWait || c->State == DressState::Ordered);
        if (seated) {
            ASSERT_TRUE(seats.insert(c->seatNum).second) << "two customers on seat " << c->seatNum;
        }
    }
    if (inside(k.scene).cash() && inside(k.scene).cash()->visible()) {
        ASSERT_TRUE(inside(k.scene).counter()->fill) << "a cash pile lies on a free counter";
    }
}

// Plays `count` levels from `firstRun` on, on one screen class; run r plays level 2 + r % 24 with
// seed r.
void soak(const ScreenClass& screen, int firstRun, int count) {
    for (int run = firstRun; run < firstRun + count; ++run) {
        const int level = 2 + run % 24;
        SCOPED_TRACE("run " + std::to_string(run) + ", level " + std::to_string(level));
        std::mt19937 rng(static_cast<unsigned>(run));
        DressPlayKit k(screen, level, {}, static_cast<uint64_t>(run), 100);
        k.startPlay();
        const int timeFrames = DressLevelTable::seconds(level) * kFps;
        int played = 0, frame = 0;
        std::uniform_int_distribution<int> every(0, 14);
        while (k.commands.empty() && played < timeFrames + kClosingSeconds * kFps) {
            if (!inside(k.scene).reachTimeUp()) {
                // Random taps at random frames, and now and then a step of a serving player so
                // that customers get served, try dresses and pay.
                const int roll = every(rng);
                if (roll == 0 && (k.queueSize() < 5 || inside(k.scene).Paused()))
                    k.randomTap(rng);
                else if (roll == 1 && run % 3 != 0)
                    k.serveStep();
            } else {
                // The time is up: close any box, then serve everybody so that the level can end.
                if (inside(k.scene).box()) k.scene->tryExit();
                if (inside(k.scene).box() && inside(k.scene).box()->kind() == PlayBox::Kind::Exit)
                    k.tap(*k.boxButton("No_01"));
                k.serveStep();
            }
            if (!inside(k.scene).Paused()) ++played;
            k.frame();
            ++frame;
            if (k.commands.empty()) checkShop(k, level, frame);
            if (::testing::Test::HasFatalFailure()) return;
            if (frame > 20 * (timeFrames + kClosingSeconds * kFps)) break;
        }
        ASSERT_EQ(k.commands.size(), 1u) << "played " << played << " of " << timeFrames << " frames";
        EXPECT_EQ(k.lostTaps, 0) << "of " << k.taps << " taps, these met a bubble, an icon or another prop";
        EXPECT_LE(played, timeFrames + kClosingSeconds * kFps);
        EXPECT_TRUE(std::isfinite(GameVars::score));
        EXPECT_GE(GameVars::score, 0);
    }
}

constexpr int kRunsPerCase = 60;
// Each case plays on another screen class, where the bubbles stand elsewhere.
constexpr ScreenClass kSoakClasses[] = {kHdpiClass, kDesignClass, kXhdpiClass};

const ScreenClass& soakClass(int param) { return kSoakClasses[param % std::size(kSoakClasses)]; }

}  // namespace

class DressSoak : public ::testing::TestWithParam<int> {};

TEST_P(DressSoak, RandomTapsOverLevelsTwoToTwentyFive) {
    soak(soakClass(GetParam()), GetParam() * kRunsPerCase, kRunsPerCase);
}

// "Runs0To59On800x480", "Runs60To119On480x320", ...
INSTANTIATE_TEST_SUITE_P(Runs, DressSoak, ::testing::Range(0, 5), [](const auto& info) {
    const int first = info.param * kRunsPerCase;
    return "Runs" + std::to_string(first) + "To" + std::to_string(first + kRunsPerCase - 1) + "On" +
           soakClass(info.param).name;
});
