// Jewellery taps on every screen class: what a tap at a thing's centre reaches, presses without a
// drag, how far a customer's drop zone reaches, the reset button's place and the happy customer's box.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "AssetsManager.h"
#include "GameSceneJewelProbe.h"
#include "JewelPlayKit.h"
#include "jewelery/GameSceneJewel.h"
#include "objects/custAdding.h"
#include "objects/custMainjewel.h"
#include "objects/itemjewels.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "utils/GameVars.h"

namespace {

std::vector<std::string> everythingBought() {
    std::vector<std::string> owned;
    for (int i = 1; i <= GameVars::kJewelUpItems; ++i) owned.push_back("jewelupItem" + std::to_string(i));
    return owned;
}

std::string nameOf(const itemjewels& p) { return itemjewels::pictureName(p.stringName, p.numCount); }

std::string show(const plat::Rect& r) {
    std::ostringstream o;
    o << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
    return o.str();
}

bool overlap(const plat::Rect& a, const plat::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool within(const plat::DisplayObject* hit, const plat::DisplayObject& thing) {
    for (const plat::DisplayObject* o = hit; o; o = o->parent())
        if (o == &thing) return true;
    return false;
}

// Level 5 (no second wishes) with every purchase, played until a customer waits for her wish on
// each of the five seats; their patience is held from then on.
struct FullShop {
    JewelPlayKit k;
    bool seated = false;

    explicit FullShop(ScreenClass screen) : k(5, everythingBought(), 3, 0, 5, screen) {
        k.startPlay();
        seated = k.runUntil(
            [&] {
                hold();
                const auto all = k.customers();
                return all.size() == 5 && std::all_of(all.begin(), all.end(), [](const auto& c) {
                           return c->State == JewelState::AskingOrder;
                       });
            },
            30 * 120);
    }
    GameSceneJewel& s() { return *k.scene; }
    void hold() {
        for (const auto& c : k.customers())
            if (c->State == JewelState::AskingOrder || c->State == JewelState::AskingPack) c->times = 0;
    }
    void frame() {
        hold();
        k.frame();
    }
    // The seated customers by seat, 1 to 5.
    std::shared_ptr<JewelCust> onSeat(int seat) const {
        for (const auto& c : k.customers())
            if (c->seatNum == seat) return c;
        return nullptr;
    }
    custAdding* figureOf(const JewelCust& c) const {
        for (const auto& slot : inside(k.scene).customer()->arrayCust)
            if (slot.rec.get() == &c) return slot.figure.get();
        return nullptr;
    }
    std::vector<JewelState> states() const {
        std::vector<JewelState> out;
        for (const auto& c : k.customers()) out.push_back(c->State);
        return out;
    }
    // A piece nobody wishes for, dropped into the jewel box.
    itemjewels& fillBox() {
        itemjewels* spare = nullptr;
        for (const auto& p : inside(k.scene).ornamentsArr()) {
            bool wished = false;
            for (const auto& c : k.customers()) wished = wished || c->jewelname == p;
            if (!wished) spare = p.get();
        }
        EXPECT_TRUE(spare);
        k.drag(*spare, JewelPlayKit::middleOf(*inside(k.scene).jewelBox()));
        EXPECT_EQ(s().injewelBox(), spare);
        return *spare;
    }
    // At home and at rest: shown, free to be picked up, and nothing in hand.
    bool atHome(const itemjewels& p) const {
        return p.visible() && p.draggable && p.x() == p.xpos && p.y() == p.ypos && !k.scene->anyDrag();
    }
    std::string shot(const std::string& what) const {
        const std::string dir = std::string(LISSELLE_BUILD_DIR) + "/screens";
        std::filesystem::create_directories(dir);
        return dir + "/jewel-" + what + "-" + std::to_string(DeviceManager::GameWidth()) + "x" +
               std::to_string(DeviceManager::GameHeight()) + ".png";
    }
};

class JewelTaps : public ::testing::TestWithParam<ScreenClass> {};

// With every seat taken and every customer asking, a tap at the centre of each showcase piece,
// the full jewel box, the reset button, the coffee maker, the cup and each seat's cash pile
// reaches that very thing.
TEST_P(JewelTaps, ATapAtTheCentreOfEachThingReachesIt) {
    FullShop f(GetParam());
    ASSERT_TRUE(f.seated);
    GameSceneJewel& s = f.s();
    itemjewels& boxed = f.fillBox();
    f.k.tap(*inside(s).coffeeMaker());
    ASSERT_TRUE(inside(s).cup());
    for (const auto& pile : inside(s).cashArr()) pile->setVisible(true);
    f.frame();
    struct Thing {
        std::string what;
        const plat::DisplayObject* at;
    };
    std::vector<Thing> things = {{.what = "jewel box", .at = inside(s).jewelBox().get()},
                                 {.what = "reset button", .at = inside(s).resetBtn().get()},
                                 {.what = "coffee maker", .at = inside(s).coffeeMaker().get()},
                                 {.what = "cup", .at = inside(s).cup().get()}};
    for (std::size_t n = 0; n < inside(s).cashArr().size(); ++n)
        things.push_back({"cash pile of seat " + std::to_string(n + 1), inside(s).cashArr()[n].get()});
    for (const auto& p : inside(s).ornamentsArr())
        if (p.get() != &boxed) things.push_back({nameOf(*p), p.get()});
    ASSERT_EQ(things.size(), 4u + 5u + 42u);
    for (const Thing& t : things) {
        SCOPED_TRACE(t.what);
        ASSERT_TRUE(t.at);
        const plat::Point c = JewelPlayKit::middleOf(*t.at);
        EXPECT_TRUE(within(f.k.h.stage().hitTest(c), *t.at)) << "a tap at " << c.x << ", " << c.y << " misses it";
    }
    // The boxed piece, once the box is emptied, is reached at home too.
    f.k.tap(*inside(s).resetBtn());
    ASSERT_EQ(s.injewelBox(), nullptr);
    EXPECT_TRUE(within(f.k.h.stage().hitTest(JewelPlayKit::middleOf(boxed)), boxed));
}

// A press and release on a piece without moving picks it up and puts it back: no customer takes
// it, whatever seat's drop zone lies near its home.
TEST_P(JewelTaps, APressAndReleaseInPlaceLeavesEveryCustomerAsSheWas) {
    FullShop f(GetParam());
    ASSERT_TRUE(f.seated);
    for (const auto& piece : inside(f.s()).ornamentsArr()) {
        SCOPED_TRACE(nameOf(*piece));
        const std::vector<JewelState> before = f.states();
        const plat::Point c = JewelPlayKit::middleOf(*piece);
        f.k.h.touch(0, plat::TouchPhase::Began, c.x, c.y);
        EXPECT_EQ(f.s().draggedPiece(), piece.get()) << "the press picks the piece up";
        f.k.h.touch(0, plat::TouchPhase::Ended, c.x, c.y);
        EXPECT_TRUE(f.atHome(*piece));
        f.frame();
        EXPECT_EQ(f.states(), before);
        EXPECT_EQ(f.s().injewelBox(), nullptr);
    }
    EXPECT_EQ(f.states(), std::vector<JewelState>(5, JewelState::AskingOrder));
}

// Even a piece whose home lay inside her drop zone is not hers without a drag.
TEST(JewelTapsInPlace, APressAndReleaseIsNoDropEvenOverHerZone) {
    FullShop f(kHdpiClass);
    ASSERT_TRUE(f.seated);
    const auto c = f.onSeat(3);
    ASSERT_TRUE(c && c->quadName && c->jewelname);
    itemjewels& wish = *c->jewelname;
    const plat::Point zone = f.k.zoneOf(*c);
    wish.xpos = zone.x - wish.width() / 2;
    wish.ypos = zone.y - wish.height() / 2;
    wish.goHome();
    f.k.h.touch(0, plat::TouchPhase::Began, zone.x, zone.y);
    ASSERT_EQ(f.s().draggedPiece(), &wish);
    f.k.h.touch(0, plat::TouchPhase::Ended, zone.x, zone.y);
    f.frame();
    EXPECT_EQ(c->State, JewelState::AskingOrder);
    EXPECT_TRUE(f.atHome(wish));
    // Moved, even onto the same spot, it is a drop.
    f.k.drag(wish, zone);
    f.frame();
    EXPECT_EQ(c->State, JewelState::TryJewel);
}

// Her drop zone takes a piece over her, never one over the showcase below the counter's top,
// where the player sees pieces and not her.
TEST_P(JewelTaps, ADropZoneEndsAtTheCounter) {
    FullShop f(GetParam());
    ASSERT_TRUE(f.seated);
    const float counterTop = inside(f.s()).counter()->bounds(nullptr).y;
    ASSERT_NEAR(counterTop, AssetsManager::convertHeight(160), 0.5);
    for (int seat = 1; seat <= 5; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        const auto c = f.onSeat(seat);
        ASSERT_TRUE(c && c->quadName && c->jewelname);
        itemjewels& wish = *c->jewelname;
        const plat::Rect zone = c->quadName->bounds(nullptr);
        const plat::Rect size = wish.bounds(nullptr);
        const itemjewels::Kind& kind = *wish.kind();
        // The piece's top edge a pixel below the counter's, across the middle of her zone.
        const plat::Point below{
            zone.x + zone.width / 2 - size.width / 2 + static_cast<float>(AssetsManager::convertWidth(kind.dragX)),
            counterTop + 1 + static_cast<float>(AssetsManager::convertHeight(kind.dragY))};
        ASSERT_LT(counterTop + 1, zone.y + zone.height) << "the zone reaches below the counter's top";
        f.k.drag(wish, below);
        f.frame();
        EXPECT_EQ(c->State, JewelState::AskingOrder) << "a piece over the showcase is not hers";
        EXPECT_TRUE(f.atHome(wish));
        f.k.drag(wish, f.k.zoneOf(*c));
        f.frame();
        EXPECT_EQ(c->State, JewelState::TryJewel) << "a piece over her is";
    }
}

// No button lies over a piece's home: with a piece in the jewel box (the reset button shown),
// a press just inside any edge of a piece picks that piece up and leaves the box as it was.
TEST_P(JewelTaps, NoButtonCoversAPieceHome) {
    FullShop f(GetParam());
    ASSERT_TRUE(f.seated);
    GameSceneJewel& s = f.s();
    itemjewels& boxed = f.fillBox();
    ASSERT_TRUE(inside(s).resetBtn());
    f.frame();
    EXPECT_TRUE(f.k.h.screenshot(f.shot("reset")));
    const auto buttons = f.k.h.findAll<plat::Button>();
    ASSERT_GE(buttons.size(), 5u) << "the HUD's four and the reset button";
    for (const auto& piece : inside(s).ornamentsArr()) {
        if (piece.get() == &boxed) continue;
        SCOPED_TRACE(nameOf(*piece));
        const plat::Rect home = piece->bounds(nullptr);
        for (const auto& b : buttons) {
            if (!b->drawn() || !b->stage()) continue;
            EXPECT_FALSE(overlap(b->bounds(nullptr), home))
                << "a button at " << show(b->bounds(nullptr)) << " covers the piece at " << show(home);
        }
        const float in = 1;
        const plat::Point edges[] = {{home.x + home.width / 2, home.y + in},
                                     {home.x + home.width / 2, home.y + home.height - in},
                                     {home.x + in, home.y + home.height / 2},
                                     {home.x + home.width - in, home.y + home.height / 2}};
        for (const plat::Point& p : edges) {
            f.k.h.touch(0, plat::TouchPhase::Began, p.x, p.y);
            EXPECT_EQ(s.draggedPiece(), piece.get()) << "pressed at " << p.x << ", " << p.y;
            f.k.h.touch(0, plat::TouchPhase::Ended, p.x, p.y);
            EXPECT_EQ(s.injewelBox(), &boxed) << "the box keeps its piece";
        }
    }
}

// Every visible picture drawn above the seated customers: the counter layer's and the scene's own.
void drawnAbove(const plat::DisplayObject& o, std::vector<const plat::DisplayObject*>& out) {
    if (!o.drawn()) return;
    if (const auto* box = dynamic_cast<const plat::DisplayObjectContainer*>(&o)) {
        for (const auto& child : box->children()) drawnAbove(*child, out);
        return;
    }
    out.push_back(&o);
}

// A customer who takes the right box holds it where the player sees it, on every seat.
TEST_P(JewelTaps, TheHappyCustomerHoldsHerBoxInSight) {
    FullShop f(GetParam());
    ASSERT_TRUE(f.seated);
    GameSceneJewel& s = f.s();
    for (int seat = 1; seat <= 5; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        const auto c = f.onSeat(seat);
        ASSERT_TRUE(c && c->jewelname);
        f.k.handWish(*c);
        ASSERT_TRUE(f.k.runUntil(
            [&] {
                f.hold();
                return c->State == JewelState::AskingPack;
            },
            150));
        f.k.packWish(*c);
        ASSERT_EQ(s.injewelBox(), c->jewelname.get());
        f.k.handBox(*c);
        f.frame();
        ASSERT_EQ(c->State, JewelState::happyMood);
        ASSERT_TRUE(c->packName);
        custAdding* figure = f.figureOf(*c);
        ASSERT_TRUE(figure);
        EXPECT_EQ(c->packName->parent(), figure) << "the box is on her";
        const plat::Rect box = c->packName->bounds(nullptr), her = figure->bounds(nullptr);
        EXPECT_TRUE(box.x >= her.x && box.x + box.width <= her.x + her.width) << show(box) << " on " << show(her);
        std::vector<const plat::DisplayObject*> above;
        bool overSeated = false;  // the counter layer and what the scene draws after it
        for (const auto& layer : s.children()) {
            overSeated = overSeated || layer == inside(s).Bg3();
            if (overSeated) drawnAbove(*layer, above);
        }
        ASSERT_FALSE(above.empty());
        for (const plat::DisplayObject* o : above)
            EXPECT_FALSE(overlap(o->bounds(nullptr), box))
                << "her box at " << show(box) << " is under a picture at " << show(o->bounds(nullptr));
        if (seat == 3) {
            EXPECT_TRUE(f.k.h.screenshot(f.shot("happy-box")));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, JewelTaps, ::testing::Values(kDesignClass, kHdpiClass, kXhdpiClass),
                         [](const ::testing::TestParamInfo<ScreenClass>& i) {
                             return "c" + std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

}  // namespace
