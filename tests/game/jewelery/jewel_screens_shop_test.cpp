// The jewellery upgrade shop: each of the 28 upgrades (price, picture, place, flag, money), the
// dimming after a purchase, the re-check at the touch, saves and the ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DressScreensKit.h"
#include "jewelery/JewelLooks.h"
#include "jewelery/ShopSceneJewel.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "screens/PromoSpot.h"
#include "screens/ShopSlot.h"
#include "support/Contrast.h"
#include "support/DrawnText.h"
#include "support/MemorySecureStore.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

namespace {

struct Upgrade {
    int n;
    const char* picture;  // the ornament variant or the furniture it adds
    int price;
};
const std::vector<Upgrade> kUpgrades = {
    {.n = 1, .picture = "rings_0004", .price = 500},     {.n = 2, .picture = "rings_0005", .price = 500},
    {.n = 3, .picture = "rings_0006", .price = 500},     {.n = 4, .picture = "rings_0007", .price = 800},
    {.n = 5, .picture = "rings_0008", .price = 800},     {.n = 6, .picture = "rings_0009", .price = 800},
    {.n = 7, .picture = "earring_0005", .price = 800},   {.n = 8, .picture = "earring_0006", .price = 1000},
    {.n = 9, .picture = "earring_0007", .price = 1200},  {.n = 10, .picture = "earring_0008", .price = 1400},
    {.n = 11, .picture = "pendant_0005", .price = 500},  {.n = 12, .picture = "pendant_0006", .price = 700},
    {.n = 13, .picture = "pendant_0007", .price = 900},  {.n = 14, .picture = "pendant_0008", .price = 1100},
    {.n = 15, .picture = "bangle_0004", .price = 1000},  {.n = 16, .picture = "bangle_0005", .price = 1200},
    {.n = 17, .picture = "bangle_0006", .price = 1400},  {.n = 18, .picture = "necklaces_7", .price = 1500},
    {.n = 19, .picture = "necklaces_8", .price = 1800},  {.n = 20, .picture = "necklaces_9", .price = 2000},
    {.n = 21, .picture = "necklaces_10", .price = 2500}, {.n = 22, .picture = "necklaces_11", .price = 2800},
    {.n = 23, .picture = "necklaces_12", .price = 3000}, {.n = 24, .picture = "jewelmat", .price = 500},
    {.n = 25, .picture = "jewellight", .price = 800},    {.n = 26, .picture = "jewelchair_2", .price = 1000},
    {.n = 27, .picture = "jewelac", .price = 1500},      {.n = 28, .picture = "jewelcoffemaker_001", .price = 2000},
};

ShopSceneJewel& openShop(DressScreensKit& k) {
    k.go("JewelShop");
    auto* shop = k.scene<ShopSceneJewel>();
    EXPECT_NE(shop, nullptr);
    return *shop;
}

void expectDimmed(ShopSlot& s, bool dimmed) {
    const float a = dimmed ? ShopSlot::kDimAlpha : 1.0f;
    EXPECT_FLOAT_EQ(s.box()->alpha(), a);
    EXPECT_FLOAT_EQ(s.picture()->alpha(), a);
    // The price dims with its box, only less, so that it stays readable.
    EXPECT_FLOAT_EQ(s.label()->alpha(), dimmed ? JewelLooks::kLooks.slot.dimmedLabel : 1.0f);
    if (dimmed) {
        EXPECT_LT(s.label()->alpha(), 1.0f);
    }
}

// Each upgrade with one unit too little, then with its price exactly: dimmed and deaf, then
// bought down to 0 with its own flag, saved, and ticked on the next frame.
TEST(JewelShop, EachUpgradeIsBoughtWithItsPriceExactly) {
    for (const Upgrade& u : kUpgrades) {
        SCOPED_TRACE(u.n);
        DressScreensKit k;
        GameVars::jewelscore = u.price - 1;
        GameVars::score = 99999;  // the dress money buys nothing here
        ShopSceneJewel& shop = openShop(k);
        ASSERT_EQ(shop.slotCount(), 28);
        ShopSlot& s = *shop.slot(u.n);
        EXPECT_EQ(s.picture()->name(), u.picture);
        EXPECT_EQ(s.label()->text(), std::to_string(u.price));
        // Row (n - 1) / 7 from the top, column (n - 1) mod 7 from the left.
        const ShopSlot& first = *shop.slot(1);
        const int row = (u.n - 1) / 7, column = (u.n - 1) % 7;
        const float pitchX = shop.slot(2)->x() - first.x(), pitchY = shop.slot(8)->y() - first.y();
        EXPECT_NEAR(s.x(), first.x() + pitchX * column, 0.5);
        EXPECT_NEAR(s.y(), first.y() + pitchY * row, 0.5);
        expectDimmed(s, true);
        EXPECT_FALSE(s.listening());
        const int commits = k.store->commitCount();
        k.tap(s);
        EXPECT_FALSE(GameVars::jewelupItem[u.n]);
        GameVars::jewelscore = u.price;
        k.frames(1);
        expectDimmed(s, false);
        ASSERT_TRUE(s.listening());
        k.tap(s);
        EXPECT_EQ(GameVars::jewelscore, 0);
        EXPECT_EQ(GameVars::score, 99999);
        for (int i = 1; i <= GameVars::kJewelUpItems; ++i) EXPECT_EQ(GameVars::jewelupItem[i], i == u.n) << i;
        EXPECT_EQ(k.store->commitCount(), commits + 1);
        EXPECT_EQ(k.stored("jewelupItem" + std::to_string(u.n)), "true");
        EXPECT_EQ(k.stored("jewelscore"), "0");
        k.frames(1);
        EXPECT_TRUE(s.tickShown());
        EXPECT_FALSE(s.listening());
        expectDimmed(s, false);
        EXPECT_EQ(shop.cashValue()->text(), "0");
    }
}

// 1000 buys ring 4 (500); the next frame dims what is now too dear, labels included; a touch
// on a slot that still listens from before that frame is refused by the re-check.
TEST(JewelShop, PurchaseDimsWhatIsNowTooDearAndTheTouchChecksAgain) {
    DressScreensKit k;
    GameVars::jewelscore = 1000;
    ShopSceneJewel& shop = openShop(k);
    EXPECT_EQ(shop.cashValue()->text(), "1000");
    k.tap(*shop.slot(1));
    EXPECT_EQ(GameVars::jewelscore, 500);
    k.tap(*shop.slot(15));  // 1000, still listening until the next frame
    EXPECT_FALSE(GameVars::jewelupItem[15]);
    EXPECT_EQ(GameVars::jewelscore, 500);
    k.frames(1);
    EXPECT_EQ(shop.cashValue()->text(), "500");
    for (const Upgrade& u : kUpgrades) {
        if (u.n == 1) continue;
        expectDimmed(*shop.slot(u.n), u.price > 500);
        EXPECT_EQ(shop.slot(u.n)->listening(), u.price <= 500) << u.n;
    }
    k.tap(*shop.slot(24));
    k.frames(1);
    EXPECT_EQ(GameVars::jewelscore, 0);
    for (const Upgrade& u : kUpgrades) {
        const bool bought = u.n == 1 || u.n == 24;
        EXPECT_EQ(shop.slot(u.n)->tickShown(), bought) << u.n;
        expectDimmed(*shop.slot(u.n), !bought);
    }
}

TEST(JewelShop, EverythingBoughtIsTickedAndDeaf) {
    DressScreensKit k;
    GameVars::jewelscore = 50000;
    for (int i = 1; i <= GameVars::kJewelUpItems; ++i) GameVars::jewelupItem[i] = true;
    ShopSceneJewel& shop = openShop(k);
    for (int n = 1; n <= 28; ++n) {
        ShopSlot& s = *shop.slot(n);
        EXPECT_TRUE(s.tickShown()) << n;
        EXPECT_FALSE(s.listening()) << n;
        expectDimmed(s, false);
        k.tap(s);
    }
    EXPECT_EQ(GameVars::jewelscore, 50000);
}

// Entering and leaving without a purchase saves twice and changes nothing; the close button and
// the back key both lead to the next level; the clip stays hidden while the shop is up.
TEST(JewelShop, CloseAndBackKeySaveAndStartTheNextLevel) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "close button");
        DressScreensKit k;
        GameVars::jewelscore = 640;
        GameVars::jewellevels = 6;
        PromoSpot::show(30, 8, 0.5);
        ShopSceneJewel& shop = openShop(k);
        EXPECT_FALSE(PromoSpot::state().visible);
        EXPECT_EQ(k.store->commitCount(), 1);
        PromoSpot::show(30, 8, 0.5);
        k.frames(1);
        EXPECT_FALSE(PromoSpot::state().visible) << "hidden on every frame";
        if (byKey)
            k.back();
        else
            k.tap(*shop.closeButton());
        ASSERT_FALSE(k.commands.empty());
        EXPECT_EQ(k.commands.front(), "JewelGame");
        EXPECT_EQ(k.commitsAtCommand.front(), 2);
        EXPECT_EQ(k.stored("jewelscore"), "640");
        EXPECT_EQ(k.stored("jewellevels"), "6");
        EXPECT_TRUE(shop.left());
        EXPECT_EQ(shop.numChildren(), 0);
    }
}

// A price that cannot be bought yet still reads (4.5:1 against what lies under it, measured on
// the drawn pixels), and it still looks dimmed next to one that can be bought.
TEST(JewelShop, DimmedPricesStayReadableOnEveryScreenClass) {
    constexpr double kReadable = 4.5;
    for (const ScreenClass& screen : {kDesignClass, kHdpiClass, kXhdpiClass}) {
        SCOPED_TRACE(screen.name);
        DressScreensKit k(nullptr, screen);
        GameVars::jewelscore = 1000;
        GameVars::jewelupItem[1] = GameVars::jewelupItem[24] = true;
        ShopSceneJewel& shop = openShop(k);
        k.frames(1);
        const std::string path = k.screenshot(std::string("jewel-shop-dimmed-prices-") + screen.name);
        const plat::BitmapPtr shot = plat::Bitmap::load(path);
        ASSERT_TRUE(shot);
        ASSERT_EQ(shot->width(), screen.width);
        double brightestDimmed = 1, faintestAffordable = 21;
        for (const Upgrade& u : kUpgrades) {
            ShopSlot& s = *shop.slot(u.n);
            const plat::Rect r = testsupport::drawnText(*s.label());
            const testsupport::TextInk ink =
                testsupport::textInk(*shot, static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                                     static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height)));
            const bool dimmed = u.price > 1000 && !GameVars::jewelupItem[u.n];
            EXPECT_GE(ink.ratio, kReadable) << "price of item " << u.n << (dimmed ? " (dimmed)" : "");
            if (dimmed)
                brightestDimmed = std::max(brightestDimmed, ink.ratio);
            else
                faintestAffordable = std::min(faintestAffordable, ink.ratio);
        }
        EXPECT_LT(brightestDimmed + 1, faintestAffordable) << "a price out of reach no longer looks dimmed";
    }
}

}  // namespace
