// Random drags and taps over jewellery levels 2 to 25: nothing breaks, every piece stays in one
// place, and every level comes to its end.
#include <gtest/gtest.h>

#include <random>

#include "GameSceneJewelProbe.h"
#include "JewelPlayKit.h"
#include "jewelery/GameSceneJewel.h"
#include "objects/custMainjewel.h"
#include "objects/itemjewels.h"
#include "platform/display/Button.h"
#include "utils/GameVars.h"

namespace {

constexpr int kFps = 30;
// After the time is up a player who serves everybody ends the level within this many seconds.
constexpr int kClosingSeconds = 120;

// Every piece is at home on show, dragged, in the box, or hidden with a customer trying it on.
void checkPieces(JewelPlayKit& k) {
    GameSceneJewel& s = *k.scene;
    for (const auto& p : inside(s).ornamentsArr()) {
        int places = 0;
        places += p->visible() && p->draggable;
        places += s.draggedPiece() == p.get();
        places += s.injewelBox() == p.get();
        bool tried = false;
        for (const auto& c : k.customers())
            tried |= c->jewelItem == p && (c->State == JewelState::gotJewel || c->State == JewelState::TryJewel);
        places += !p->visible() && tried;
        if (s.draggedPiece() == p.get()) places = 1;  // a dragged piece is also visible and draggable
        ASSERT_EQ(places, 1) << p->stringName << p->numCount;
    }
}

// The exit box over whatever was going on, then No.
void exitThenStay(JewelPlayKit& k) {
    if (!inside(k.scene).box()) k.scene->tryExit();
    if (k.boxButton("jewelno_0001")) k.tap(*k.boxButton("jewelno_0001"));
}

}  // namespace

TEST(JewelSoak, RandomPlayOverEveryLevel) {
    std::vector<std::string> owned;
    for (int i = 1; i <= GameVars::kJewelUpItems; i += 2) owned.push_back("jewelupItem" + std::to_string(i));
    owned.push_back("jewelupItem28");
    std::mt19937 rng(2026);
    for (int level = 2; level <= 25; ++level) {
        SCOPED_TRACE(level);
        JewelPlayKit k(level, level % 2 ? owned : std::vector<std::string>{}, static_cast<std::uint64_t>(level));
        const int timeFrames = GameVars::timer * kFps;
        ASSERT_GT(timeFrames, 0);
        const int playLimit = timeFrames + kClosingSeconds * kFps;
        k.startPlay();
        int played = 0;
        for (int f = 0; k.commands.empty() && played < playLimit && f < 20 * playLimit; ++f) {
            if (!inside(k.scene).reachTimeUp()) {
                if (f % 3 == 0) k.randomAction(rng);
                if (f % 5 == 0) k.serveStep();
                if (f % 97 == 0 && !k.scene->levelEnded()) exitThenStay(k);
            } else {
                // The time is up: close any box and serve everybody so that the level can end.
                if (inside(k.scene).box()) exitThenStay(k);
                k.serveStep();
            }
            if (!k.scene->levelEnded()) checkPieces(k);
            if (HasFatalFailure()) return;
            if (!inside(k.scene).Paused()) ++played;
            k.frame();
        }
        ASSERT_EQ(k.commands.size(), 1u) << "played " << played << " of " << timeFrames << " frames";
        const std::string& cmd = k.commands[0];
        EXPECT_TRUE(cmd == "JewelLevelUp" || cmd == "JewelGameOver" || cmd == "JewelGameWon") << cmd;
    }
}
