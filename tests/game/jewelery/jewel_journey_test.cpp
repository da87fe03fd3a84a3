// The jewellery level under the real router: the guided level played, the level-up screen, the next level.
#include <gtest/gtest.h>

#include "DressScreensKit.h"
#include "GameSceneJewelProbe.h"
#include "jewelery/GameSceneJewel.h"
#include "jewelery/LevelUpSceneJewel.h"
#include "objects/CustSlot.h"
#include "objects/custMainjewel.h"
#include "objects/itemjewels.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "utils/GameVars.h"

namespace {

// The centre is the corner plus half of each side: a box at x 10 with width 40 gives 30.
plat::Point middle(const plat::DisplayObject& o) {
    const plat::Rect b = o.bounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

// One finger goes down on the middle of the object, jumps to the target in a single move and lifts
// there. No frame is run between the phases, so callers step frames themselves before reading a
// state that needs time.
void dragTo(DressScreensKit& k, const plat::DisplayObject& from, plat::Point to) {
    const plat::Point p = middle(from);
    k.h().touch(0, plat::TouchPhase::Began, p.x, p.y);
    k.h().touch(0, plat::TouchPhase::Moved, to.x, to.y);
    k.h().touch(0, plat::TouchPhase::Ended, to.x, to.y);
}

}  // namespace

TEST(JewelJourney, GuidedLevelThenLevelUpThenLevelTwo) {
    DressScreensKit k;
    k.go("JewelGame");
    auto* play = k.scene<GameSceneJewel>();
    ASSERT_TRUE(play);
    ASSERT_TRUE(inside(play).box());
    k.tap(*inside(play).box()->button("jewelok_0001"));
    // The order of these checks matters: the manager, the first row and its contents are proved to
    // exist before rec is read.
    auto seated = [&] {
        return inside(play).customer() && !inside(play).customer()->arrayCust.empty() &&
               !inside(play).customer()->arrayCust[0].empty() &&
               inside(play).customer()->arrayCust[0].rec->State == JewelState::AskingOrder;
    };
    for (int i = 0; i < 300 && !seated(); ++i) k.frames(1);
    ASSERT_TRUE(seated());
    auto c = inside(play).customer()->arrayCust[0].rec;
    dragTo(k, *c->jewelname, middle(*c->quadName));
    for (int i = 0; i < 150 && c->State != JewelState::AskingPack; ++i) k.frames(1);
    ASSERT_EQ(c->State, JewelState::AskingPack);
    // The piece has to be in the box before the box is handed over, so these two drags cannot be
    // swapped.
    dragTo(k, *c->jewelname, middle(*inside(play).jewelBox()));
    dragTo(k, *inside(play).jewelBox(), middle(*c->quadName));
    // Seats count from 1 and the piles from 0: the customer in seat 3 pays on pile 2.
    auto& pile = inside(play).cashArr()[c->seatNum - 1];
    for (int i = 0; i < 60 && !pile->visible(); ++i) k.frames(1);
    ASSERT_TRUE(pile->visible());
    k.tap(*pile);
    k.frames(2);
    ASSERT_FALSE(k.commands.empty());
    EXPECT_EQ(k.commands.back(), "JewelLevelUp");
    ASSERT_TRUE(k.scene<LevelUpSceneJewel>());
    EXPECT_EQ(k.stored("jewellevels"), "2");
    k.back();
    k.frames(2);
    auto* next = k.scene<GameSceneJewel>();
    ASSERT_TRUE(next);
    EXPECT_EQ(GameVars::jewellevel, 2);
    // 100 is level 2's target in the level table, where level 1 has 25, so the new scene really
    // took up the next level.
    EXPECT_EQ(inside(next).targetScore(), 100);
}
