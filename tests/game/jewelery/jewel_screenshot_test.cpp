// A picture of a jewellery level in play, written into the build folder for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "JewelPlayKit.h"
#include "jewelery/GameSceneJewel.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "play/PlayHud.h"
#include "utils/GameVars.h"

TEST(JewelScreenshot, LevelInPlayWithSeatedCustomers) {
    std::vector<std::string> owned;
    for (int i = 1; i <= GameVars::kJewelUpItems; ++i) owned.push_back("jewelupItem" + std::to_string(i));
    JewelPlayKit k(9, owned, 4);
    k.startPlay();
    // Serve only the first two customers' wishes, so bubbles, a try-on and the box all show.
    ASSERT_TRUE(k.runUntil([&] { return k.customers().size() >= 3; }, 30 * 40));
    k.frames(60);
    const std::string dir = std::string(LISSELLE_BUILD_DIR) + "/screens";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(k.h.screenshot(dir + "/jewel-level-waiting.png"));
    int served = 0;
    for (int i = 0; i < 200 && served < 3; ++i) {
        served += k.serveStep() ? 1 : 0;
        k.frame();
    }
    k.frames(10);
    const std::string path = dir + "/jewel-level.png";
    ASSERT_TRUE(k.h.screenshot(path));
    EXPECT_TRUE(std::filesystem::exists(path));
    // The floor is drawn: the middle of the shop is not the empty stage colour.
    const auto centre = plat::Harness::readPixel(path, 400, 200);
    ASSERT_TRUE(centre);
    EXPECT_NE(*centre, k.h.stage().color());
}

TEST(JewelScreenshot, BoxesOfTheLevel) {
    JewelPlayKit k(1);
    const std::string dir = std::string(LISSELLE_BUILD_DIR) + "/screens";
    std::filesystem::create_directories(dir);
    k.frame();
    ASSERT_TRUE(k.h.screenshot(dir + "/jewel-level-start.png"));
    k.startPlay();
    ASSERT_TRUE(k.runUntil([&] { return k.customer(0) && k.customer(0)->State == JewelState::AskingOrder; }, 400));
    ASSERT_TRUE(k.h.screenshot(dir + "/jewel-level-tutorial.png"));
    k.tap(*inside(k.scene).hud()->help);
    ASSERT_TRUE(k.scene->boxIsOpen());
    ASSERT_TRUE(k.h.screenshot(dir + "/jewel-level-help.png"));
    k.scene->tryExit();
    k.scene->tryExit();
    ASSERT_TRUE(k.h.screenshot(dir + "/jewel-level-exit.png"));
}
