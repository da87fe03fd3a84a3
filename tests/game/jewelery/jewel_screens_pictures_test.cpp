// Every jewellery screen outside play drawn into the build folder: menu, map, help, end screens and shop.
#include <gtest/gtest.h>

#include <filesystem>

#include "DressScreensKit.h"
#include "jewelery/MenuSceneJewel.h"
#include "jewelery/ShopSceneJewel.h"
#include "platform/app/Harness.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "screens/LevelMap.h"
#include "utils/GameVars.h"

namespace {

// One kit walks through the screens in order, so GameVars set for one picture stay set for the
// next unless overwritten.
TEST(JewelScreens, ScreenshotsOfEveryScreen) {
    DressScreensKit k;
    k.seed({{"storejewellevel", "6"}, {"jewellevels", "6"}, {"jewelscore", "2600"}, {"jewelupItem3", "true"}});
    std::vector<std::string> shots;
    // Runs a frame first so that the picture shows changes made since the last one. A missing file
    // fails the test, but the walk goes on.
    auto shoot = [&](const std::string& name) {
        k.frames(1);
        const std::string path = k.screenshot(name);
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        shots.push_back(path);
    };
    k.go("JewelMenu");
    auto* menu = k.scene<MenuSceneJewel>();
    ASSERT_NE(menu, nullptr);
    shoot("jewel-menu");
    k.tap(*menu->playOut);
    k.tap(*menu->map().cell(9));
    shoot("jewel-level-map");
    struct Screen {
        const char* command;
        int level;
    };
    for (const Screen& s :
         {Screen{.command = "JewelHelp", .level = 6}, Screen{.command = "JewelLevelUp", .level = 6},
          Screen{.command = "JewelGameOver", .level = 6}, Screen{.command = "JewelGameWon", .level = 25}}) {
        // Set before go() so that the screen opens with these values; all four share the same
        // scores and differ only in level.
        GameVars::jewellevel = s.level;
        GameVars::jewelscore = 1830;
        GameVars::scores = 350;
        GameVars::targetscore = 400;
        k.go(s.command);
        // Skips the five letters of "Jewel": JewelHelp becomes jewel-Help.
        shoot(std::string("jewel-") + (s.command + 5));
    }
    GameVars::jewelscore = 1000;
    // With 1000 to spend, the shop shows ticked, affordable and dimmed slots together.
    GameVars::jewelupItem[1] = GameVars::jewelupItem[24] = true;
    k.go("JewelShop");
    ASSERT_NE(k.scene<ShopSceneJewel>(), nullptr);
    shoot("jewel-shop");
    // Asks only that the pixel can be read, whatever its colour.
    for (const auto& p : shots) EXPECT_TRUE(plat::Harness::readPixel(p, 240, 160).has_value()) << p;
}

}  // namespace
