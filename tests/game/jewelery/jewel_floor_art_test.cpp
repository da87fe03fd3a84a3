// The jewellery floor's art holds what the floor puts on it: every showcase piece lies on the velvet.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameSceneJewelProbe.h"
#include "JewelPlayKit.h"
#include "jewelery/GameSceneJewel.h"
#include "objects/itemjewels.h"
#include "platform/app/Harness.h"
#include "platform/display/Image.h"
#include "utils/GameVars.h"

namespace {

// With every variant on show the showcase holds its 43 pieces; under each piece's home place
// (its corners a little inside, and its middle) the showcase shows velvet or glass, never the
// wooden frame or its gold trim: the velvet is bluer than it is red, the wood and gold redder.
TEST(JewelFloorArt, EveryHomePlaceLiesOnTheShowcaseVelvet) {
    std::vector<std::string> owned;
    for (int i = 1; i <= GameVars::kJewelUpItems; ++i) owned.push_back("jewelupItem" + std::to_string(i));
    JewelPlayKit k(9, owned);
    k.startPlay();
    k.frame();
    std::vector<plat::Rect> homes;
    for (const auto& piece : inside(k.scene).ornamentsArr()) {
        homes.push_back(piece->bounds(&k.h.stage()));
        piece->setVisible(false);
    }
    for (const auto& mirror : inside(k.scene).mirrorArr()) mirror->setVisible(false);
    ASSERT_EQ(homes.size(), 43u);
    const std::string dir = std::string(LISSELLE_BUILD_DIR) + "/screens";
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/jewel-showcase-empty.png";
    ASSERT_TRUE(k.h.screenshot(path));
    constexpr float kIn = 3;
    for (const plat::Rect& r : homes) {
        const plat::Point points[] = {{r.x + kIn, r.y + kIn},
                                      {r.right() - kIn, r.y + kIn},
                                      {r.x + kIn, r.bottom() - kIn},
                                      {r.right() - kIn, r.bottom() - kIn},
                                      {r.x + r.width / 2, r.y + r.height / 2}};
        for (const plat::Point& p : points) {
            const auto rgb = plat::Harness::readPixel(path, static_cast<int>(p.x), static_cast<int>(p.y));
            ASSERT_TRUE(rgb.has_value());
            const int red = static_cast<int>(*rgb >> 16 & 0xff), blue = static_cast<int>(*rgb & 0xff);
            EXPECT_GE(blue, red) << "piece at (" << r.x << ", " << r.y << ") " << r.width << "x" << r.height
                                 << " lies on the frame at (" << p.x << ", " << p.y << ")";
        }
    }
}

}  // namespace
