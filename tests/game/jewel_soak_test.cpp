// Random drags and taps over jewellery levels 2 to 25: nothing breaks and every piece stays in one place.
#include <gtest/gtest.h>

#include <random>

#include "jewel_play_kit.h"
#include "jewelery/GameSceneJewel.h"
#include "objects/custMainjewel.h"
#include "objects/itemjewels.h"
#include "platform/display/Button.h"
#include "utils/GameVars.h"
#include "StateText.h"

namespace {

// Every piece is at home on show, dragged, in the box, or hidden with a customer trying it on.
void checkPieces(JewelPlayKit& k)
{
    GameSceneJewel& s = *k.scene;
    for (const auto& p : s.ornamentsArr) {
        int places = 0;
        places += p->visible() && p->draggable;
        places += s.draggedPiece() == p.get();
        places += s.injewelBox() == p.get();
        bool tried = false;
        for (const auto& c : k.customers())
            tried |= c->jewelItem == p && (c->State == "gotJewel" || c->State == "TryJewel");
        places += !p->visible() && tried;
        if (s.draggedPiece() == p.get())
            places = 1;  // a dragged piece is also visible and draggable
        ASSERT_EQ(places, 1) << p->stringName << p->numCount;
    }
}

}  // namespace

TEST(JewelSoak, RandomPlayOverEveryLevel)
{
    std::vector<std::string> owned;
    for (int i = 1; i <= GameVars::kJewelUpItems; i += 2)
        owned.push_back("jewelupItem" + std::to_string(i));
    owned.push_back("jewelupItem28");
    std::mt19937 rng(2026);
    for (int level = 2; level <= 25; ++level) {
        SCOPED_TRACE(level);
        JewelPlayKit k(level, level % 2 ? owned : std::vector<std::string>{}, static_cast<std::uint64_t>(level));
        k.startPlay();
        for (int f = 0; f < 2400 && k.commands.empty(); ++f) {
            if (f % 3 == 0)
                k.randomAction(rng);
            if (f % 5 == 0)
                k.serveStep();
            if (f % 97 == 0 && !k.scene->levelEnded()) {
                k.scene->tryExit();  // the exit box over whatever was going on, then No
                if (k.scene->box && k.scene->box->button("jewelno_0001"))
                    k.tap(*k.scene->box->button("jewelno_0001"));
            }
            if (!k.scene->levelEnded())
                checkPieces(k);
            if (HasFatalFailure())
                return;
            k.frame();
        }
        if (!k.commands.empty()) {
            ASSERT_EQ(k.commands.size(), 1u);
            const std::string& cmd = k.commands[0];
            EXPECT_TRUE(cmd == "JewelLevelUp" || cmd == "JewelGameOver" || cmd == "JewelGameWon") << cmd;
        }
    }
}
