// The level map on its own, in both shops' layouts: locks, picks and the note.
#include <gtest/gtest.h>

#include "DressScreensKit.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "scenes/LevelMap.h"
#include "scenes/ScreenDecor.h"

namespace {

TEST(LevelMap, BothLayoutsLockPickAndNote) {
    struct Case {
        const char* name;
        LevelMap::Layout layout;
        float lockedAlpha;
        std::uint32_t noteInk;  // each shop writes in its own ink
    };
    // The two layouts go through the same steps and differ only in position, the alpha of locked
    // numbers and the ink of the note.
    for (const Case& c : {Case{"dress", LevelMap::kDressLayout, 0.5f, ScreenDecor::kPanelInk},
                          Case{"jewellery", LevelMap::kJewelLayout, 0.7f, ScreenDecor::kJewelInk}}) {
        SCOPED_TRACE(c.name);
        DressScreensKit k;
        auto scene = std::make_shared<plat::Sprite>();
        k.h().stage().addChild(scene);
        std::vector<int> picks;
        // The pick clears the map while the map is still handling the tap, so the map must not
        // rely on its cells after this call returns.
        LevelMap map(*scene, c.layout, [&](int level) {
            picks.push_back(level);
            map.clear();  // the scene leaves from inside the pick
        });
        // With 3 as the highest open level, cell 3 is the last that can be picked and cell 4 the
        // first that is locked.
        map.open(3);
        ASSERT_TRUE(map.opened());
        const plat::Rect first = map.cell(1)->bounds(nullptr), second = map.cell(2)->bounds(nullptr);
        // Layout values are in grid units while bounds are measured outside the scaled grid, so
        // origin and pitch are both multiplied by gridScale.
        EXPECT_NEAR(first.x, c.layout.originX * c.layout.gridScale, 0.5);
        EXPECT_NEAR(second.x - first.x, c.layout.pitchX * c.layout.gridScale, 0.5);
        for (int i = 1; i <= LevelMap::kLevels; ++i) {
            EXPECT_EQ(map.padlock(i)->visible(), i > 3) << i;
            EXPECT_FLOAT_EQ(map.number(i)->alpha(), i > 3 ? c.lockedAlpha : 1.0f) << i;
            EXPECT_EQ(map.number(i)->text(), std::to_string(i));
        }
        if (c.layout.padlockLayer) {
            EXPECT_EQ(map.padlock(1)->parent()->parent(), map.cell(1)->parent()) << "padlocks in a layer of their own";
        }
        // A tap on a locked level shows the note and picks nothing. The tap on level 3 that
        // follows must also take the note away, through the clear inside the pick.
        k.tap(*map.cell(4));
        EXPECT_TRUE(picks.empty());
        ASSERT_NE(map.note(), nullptr);
        EXPECT_NEAR(map.note()->x(), c.layout.noteX, 0.5);
        EXPECT_EQ(map.note()->color(), c.noteInk);
        k.tap(*map.cell(3));
        EXPECT_EQ(picks, std::vector<int>{3});
        EXPECT_FALSE(map.opened());
        EXPECT_EQ(map.note(), nullptr);
        scene->removeFromParent(true);
    }
}

}  // namespace
