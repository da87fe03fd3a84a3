// The level map on its own, in both shops' layouts: locks, picks and the note.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DressScreensKit.h"
#include "jewelery/JewelLooks.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "scenes/DressLooks.h"
#include "screens/LevelMap.h"
#include "screens/ScreenDecor.h"
#include "support/DrawnText.h"

namespace {

TEST(LevelMap, BothLayoutsLockPickAndNote) {
    struct Case {
        const char* name;
        LevelMap::Layout layout;
        // Opacity of a locked level's number; an open level's number is drawn at 1.
        float lockedAlpha;
        std::uint32_t noteInk;  // each shop writes in its own ink
    };
    for (const Case& c : {Case{.name = "dress",
                         .layout = DressLooks::kLooks.map,
                         .lockedAlpha = 0.5f,
                         .noteInk = ScreenDecor::kPanelInk},
                          Case{.name = "jewellery",
                          .layout = JewelLooks::kLooks.map,
                          .lockedAlpha = 0.7f,
                          .noteInk = ScreenDecor::kJewelInk}}) {
        SCOPED_TRACE(c.name);
        DressScreensKit k;
        auto scene = std::make_shared<plat::Sprite>();
        k.h().stage().addChild(scene);
        std::vector<int> picks;
        // The callback refers to the map it is handed to. That works because it runs on a tap,
        // when the map is fully built.
        LevelMap map(*scene, c.layout, [&](int level) {
            picks.push_back(level);
            map.clear();  // the scene leaves from inside the pick
        });
        // Levels 1 to 3 are open and those from 4 on are locked, which is what the loop below
        // expects with i > 3.
        map.open(3);
        ASSERT_TRUE(map.opened());
        const plat::Rect first = map.cell(1)->bounds(nullptr), second = map.cell(2)->bounds(nullptr);
        // The layout's origin and pitch are given before scaling, so both are multiplied by the
        // grid scale to get distances on the stage.
        EXPECT_NEAR(first.x, c.layout.originX * c.layout.gridScale, 0.5);
        EXPECT_NEAR(second.x - first.x, c.layout.pitchX * c.layout.gridScale, 0.5);
        for (int i = 1; i <= LevelMap::kLevels; ++i) {
            EXPECT_EQ(map.padlock(i)->visible(), i > 3) << i;
            EXPECT_FLOAT_EQ(map.number(i)->alpha(), i > 3 ? c.lockedAlpha : 1.0f) << i;
            EXPECT_EQ(map.number(i)->text(), std::to_string(i));
        }
        if (c.layout.padlockLayer) {
            // The padlock's grandparent is the cells' parent, so the layer stands beside the cells
            // and not inside one.
            EXPECT_EQ(map.padlock(1)->parent()->parent(), map.cell(1)->parent()) << "padlocks in a layer of their own";
        }
        // The locked level is tapped first, because the pick that follows clears the map. It must
        // bring up the note without calling the callback.
        k.tap(*map.cell(4));
        EXPECT_TRUE(picks.empty());
        ASSERT_NE(map.note(), nullptr);
        EXPECT_NEAR(map.note()->x(), c.layout.noteX, 0.5);
        EXPECT_EQ(map.note()->color(), c.noteInk);
        k.tap(*map.cell(3));
        EXPECT_EQ(picks, std::vector<int>{3});
        // The callback cleared the map in the middle of the tap, so the map must cope with losing
        // its cells there. The note from the earlier tap goes with them.
        EXPECT_FALSE(map.opened());
        EXPECT_EQ(map.note(), nullptr);
        scene->removeFromParent(true);
    }
}

// The shared part runs from the larger left edge to the smaller right edge, and likewise
// downwards. Touching is not overlapping: spans 0 to 10 and 10 to 20 give 10 > 10, which is false.
bool overlap(const plat::Rect& a, const plat::Rect& b) {
    return std::min(a.right(), b.right()) > std::max(a.x, b.x) && std::min(a.bottom(), b.bottom()) > std::max(a.y, b.y);
}
bool inside(const plat::Rect& in, const plat::Rect& out) {
    // Slack on each edge: with an outer left edge at 100, an inner one at 99.6 passes and one at
    // 99.4 fails.
    constexpr float kRounding = 0.5f;
    return in.x >= out.x - kRounding && in.y >= out.y - kRounding && in.right() <= out.right() + kRounding &&
           in.bottom() <= out.bottom() + kRounding;
}

// A locked level shows its number and its padlock side by side in its cell: the padlock covers no
// part of the number's lines, in both shops' maps, on every screen class.
TEST(LevelMap, PadlocksLeaveTheNumbersClear) {
    struct Case {
        const char* name;
        LevelMap::Layout layout;
    };
    for (const ScreenClass& screen : {kDesignClass, kHdpiClass, kXhdpiClass})
        for (const Case& c : {Case{.name = "dress", .layout = DressLooks::kLooks.map},
                              Case{.name = "jewellery", .layout = JewelLooks::kLooks.map}}) {
            SCOPED_TRACE(std::string(c.name) + " " + screen.name);
            DressScreensKit k(nullptr, screen);
            auto scene = std::make_shared<plat::Sprite>();
            k.h().stage().addChild(scene);
            LevelMap map(*scene, c.layout, [](int) {});
            // With just level 1 open, the padlocks start at level 2, and so does the loop.
            map.open(1);
            for (int i = 2; i <= LevelMap::kLevels; ++i) {
                ASSERT_TRUE(map.padlock(i)->visible());
                const plat::Rect cell = map.cell(i)->bounds(nullptr), lock = map.padlock(i)->bounds(nullptr);
                // Measures the drawn digits, since the text field's own box can be larger than
                // they are and would report false overlaps.
                const plat::Rect number = testsupport::drawnText(*map.number(i));
                EXPECT_FALSE(overlap(lock, number)) << "level " << i;
                EXPECT_TRUE(inside(lock, cell)) << "level " << i;
                EXPECT_TRUE(inside(number, cell)) << "level " << i;
            }
            // Shop and screen class are both in the name, so the pictures of the different runs
            // can be told apart.
            k.screenshot(std::string("level-map-padlocks-") + c.name + "-" + screen.name);
            scene->removeFromParent(true);
        }
}

}  // namespace
