// The dress floor set-up over levels and purchase sets: which props stand where, with which picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "AssetsManager.h"
#include "DressPlayKit.h"
#include "FloorTestKit.h"
#include "GameSceneProbe.h"
#include "objects/hero.h"
#include "objects/heroAdd.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneFloor.h"
#include "support/MemorySecureStore.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

namespace {

// Writes straight to GameVars and leaves the decoration choices (forMatSmall, forFlower, forBag
// and so on) alone, so a purchase set that needs a choice has to set it itself. The numbers index
// upItem and upUpgrade directly, and the sets count from 1.
void own(std::initializer_list<int> items, std::initializer_list<int> upgrades) {
    for (int i : items) GameVars::upItem[i] = true;
    for (int u : upgrades) GameVars::upUpgrade[u] = true;
}

// What a purchase set must show, in design units of the 480 x 320 floor.
struct Floor {
    // The defaults describe the floor with nothing bought, and each purchase set overwrites just
    // what it changes. Altering a default therefore alters what the other sets expect wherever
    // they don't name that field.
    const char* floor = "gamebg";
    const char* sofa = "sofa";
    const char* roomFree = "room1";
    const char* roomTaken = "room2";
    float roomY = 5;
    const char* hanger = "hangers1";
    float hangerY = 20;
    const char* counter = "table";
    float counterX = 425;
    float cashX = 430, cashY = 120;
    // The bag of type 1 has no shown flag because the test expects it visible in every purchase
    // set; types 2 and 3 appear only once bought.
    const char* bag1 = "pack1";
    const char* bag2 = "pack2";
    const char* bag3 = "pack3";
    bool bag2Shown = false, bag3Shown = false;
    bool lights = false, cooler = false, pots = false;
    const char* pot = "pot";
    // Three heights for six pots: pots[0] uses the first, pots[1] to pots[3] the second, pots[4]
    // and pots[5] the third. They are kept apart because they don't always move together: upgrade
    // 5 with the basic flowers chosen lowers the first and third but leaves potsBackY at 45.
    float potBackRightY = 45, potsBackY = 45, potsFrontY = 250;
    // The basic and the upgraded mats are separate groups of props. Each group exists at full size
    // whatever was bought, and these flags say only whether it is visible.
    bool smallMats = false, smallMatsUp = false, bigMats = false, bigMatsUp = false;
    // A count and not a flag, because the blinds are absent from their list until bought: the size
    // is 0 or 3.
    int blinds = 0;
    // These props are null until bought, unlike the lights or mats, which are built and hidden.
    bool wallpaper = false, magazine1 = false, magazine2 = false;
    // The value 9 is in the list from the start; 10 joins it with the bag of type 2 and 11 with
    // the bag of type 3.
    std::vector<int> packArr = {9};
    // Decoration choices after the set-up: forMatSmall, forMatBig, forFlower, forBag2, forBag3.
    std::array<double, 5> choices = {0, 0, 0, 0, 0};
};

// One way to shop and its visible result. `buy` writes GameVars and must run after the reset and
// before the floor is built; `expect` then edits a default Floor. The two have to be changed
// together, since nothing else links a purchase to what it should show.
struct PurchaseSet {
    const char* name;
    std::function<void()> buy;
    std::function<void(Floor&)> expect;  // changes from a floor with nothing bought
};

// The order counts: the screenshot test takes the fully upgraded set by its index, 2. A new entry
// placed before it would change which floor is photographed, so add sets at the end.
const PurchaseSet kPurchaseSets[] = {
    {.name = "nothing", .buy = [] {}, .expect = [](Floor&) {}},
    {.name = "every basic item",
     .buy =
         [] {
             // No choice is made here, so the choices of 1 expected below must come from the
             // set-up itself, which raises a choice still at its launch value when the basic item
             // is owned.
             own({1, 2, 3, 4, 5, 6, 7}, {});
         },
     .expect =
         [](Floor& f) {
             f.lights = f.cooler = f.pots = f.smallMats = f.bigMats = true;
             f.bag2Shown = f.bag3Shown = true;
             f.packArr = {9, 10, 11};
             f.choices = {1, 1, 1, 1, 1};
         }},
    {.name = "everything with the upgraded looks",
     .buy =
         [] {
             own({1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
             // A choice of 2 selects the upgraded look. Owning the upgrade is not enough by
             // itself, as the set with lowered pots shows.
             GameVars::forMatSmall = GameVars::forMatBig = GameVars::forFlower = 2;
             // Bag choices are indexed by bag type from 1, so the leading 0 just fills index 0.
             GameVars::forBag = {0, 2, 2, 2};
         },
     .expect =
         [](Floor& f) {
             f.floor = "gamebg_new";
             f.sofa = "sofanew";
             f.roomFree = "room11";
             f.roomTaken = "room21";
             f.roomY = 8;
             f.hanger = "hangers11";
             f.hangerY = 23;
             f.counter = "receptiontable";
             f.counterX = 430;
             f.cashX = 434;
             f.cashY = 110;
             f.bag1 = "pack11";
             f.bag2 = "pack21";
             f.bag3 = "pack31";
             f.bag2Shown = f.bag3Shown = true;
             f.lights = f.cooler = f.pots = true;
             f.pot = "pot1";
             f.potBackRightY = 60;
             f.potsBackY = 60;
             f.potsFrontY = 265;
             // smallMats and bigMats stay false although items 2 and 4 are owned: with a choice of
             // 2 the upgraded group takes the place of the basic one and the two are not shown
             // together.
             f.smallMatsUp = f.bigMatsUp = true;
             f.blinds = 3;
             f.wallpaper = f.magazine1 = f.magazine2 = true;
             f.packArr = {9, 10, 11};
             f.choices = {2, 2, 2, 2, 2};
         }},
    {.name = "upgraded bag type 2 without the basic one",
     .buy =
         [] {
             // Item 6 is not owned, yet the bag must appear: upgrade 7 together with a choice of 2
             // is enough. The choice must also survive the set-up as 2.
             own({}, {7});
             GameVars::forBag[2] = 2;
         },
     .expect =
         [](Floor& f) {
             f.bag2 = "pack21";
             f.bag2Shown = true;
             f.packArr = {9, 10};
             f.choices = {0, 0, 0, 2, 0};
         }},
    {.name = "lowered pots with the basic flowers chosen",
     .buy =
         [] {
             // Owning upgrade 5 while choosing look 1 keeps the "pot" picture but already moves
             // some pots: the back right one from 45 to 60 and the front ones from 250 to 265. The
             // three others at the back stay at 45.
             own({3}, {5});
             GameVars::forFlower = 1;
         },
     .expect =
         [](Floor& f) {
             f.pots = true;
             f.potBackRightY = 60;
             f.potsFrontY = 265;
             f.choices = {0, 0, 1, 0, 0};
         }},
    {.name = "small mats with no look chosen yet",
     .buy = [] { own({2}, {}); },
     .expect =
         [](Floor& f) {
             f.smallMats = true;
             // `buy` sets no forMatSmall, so this 1 shows that the set-up picks the basic look for
             // an owned item.
             f.choices = {1, 0, 0, 0, 0};
         }},
    {.name = "upgraded big mats stay chosen",
     .buy =
         [] {
             // Both looks are owned and 2 is already chosen. The set-up may raise an unset choice
             // to 1 but must not pull this one back down, so the basic mats remain hidden.
             own({4}, {4});
             GameVars::forMatBig = 2;
         },
     .expect =
         [](Floor& f) {
             f.bigMatsUp = true;
             f.choices = {0, 2, 0, 0, 0};
         }},
    {.name = "upgraded flowers without the basic pots",
     .buy =
         [] {
             // The counterpart of the lowered pots: the same upgrade, but with look 2 and without
             // item 3. Now the picture changes too, and the three back pots follow to 60.
             own({}, {5});
             GameVars::forFlower = 2;
         },
     .expect =
         [](Floor& f) {
             f.pots = true;
             f.pot = "pot1";
             f.potBackRightY = 60;
             f.potsBackY = 60;
             f.potsFrontY = 265;
             f.choices = {0, 0, 2, 0, 0};
         }},
};

// Takes its argument by value, so the scene's own rack keeps the order that the checks on the
// single dresses rely on.
std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// What depends on the level alone. The rack is compared without regard to order because its order
// is drawn at random.
struct LevelExpect {
    int level;
    std::vector<int> rack;  // as a multiset
    bool room3;
    bool taps;
};

// The levels sit on both sides of each change: taps are absent at 1 and present at 2, and the
// third room is closed at 5 and open at 6. The rack has six places throughout, so fewer dress
// types mean repeats: level 5 fills them with 1, 2, 3, 3, 4, 4, while level 10 has six different
// ones.
const LevelExpect kLevels[] = {
    {.level = 1, .rack = {1, 1, 2, 2, 3, 3}, .room3 = false, .taps = false},
    {.level = 2, .rack = {1, 1, 2, 2, 3, 3}, .room3 = false, .taps = true},
    {.level = 5, .rack = {1, 2, 3, 3, 4, 4}, .room3 = false, .taps = true},
    {.level = 6, .rack = {1, 2, 3, 4, 5, 5}, .room3 = true, .taps = true},
    {.level = 10, .rack = {1, 2, 3, 4, 5, 6}, .room3 = true, .taps = true},
    {.level = 11, .rack = {1, 2, 3, 4, 5, 6}, .room3 = true, .taps = true},
    {.level = 25, .rack = {1, 2, 3, 4, 5, 6}, .room3 = true, .taps = true},
};

// The ASSERT leaves just this helper when the prop is null, which avoids dereferencing it here.
// The calling test carries on with its next check.
void expectAt(const std::shared_ptr<items>& p, const char* key, float x, float y, const std::string& what) {
    ASSERT_TRUE(p) << what;
    EXPECT_EQ(p->key(), key) << what;
    EXPECT_FLOAT_EQ(p->x(), x) << what;
    EXPECT_FLOAT_EQ(p->y(), y) << what;
}

// The count is checked apart from the loop, since an empty group would pass the visibility check
// without looking at anything.
void expectShown(const std::vector<std::shared_ptr<items>>& group, bool shown, size_t count, const std::string& what) {
    EXPECT_EQ(group.size(), count) << what;
    for (const auto& p : group) EXPECT_EQ(p->visible(), shown) << what;
}

// Puts the scene on the stage first and builds the floor second. GameVars must already hold the
// level and the purchases, because the set-up works from them. Tests that build floors in a loop
// take each one off the stage again before the next.
std::shared_ptr<GameScene> buildFloor(FloorTestKit& kit) {
    auto scene = std::make_shared<GameScene>(false);
    kit.harness().stage().addChild(scene);
    scene->buildFloor();
    return scene;
}

}  // namespace

// Runs every level against every purchase set, 7 times 8 or 56 floors on one kit. That shows that
// purchases and level don't disturb each other: `f` depends on the set alone and `lv` on the level
// alone.
TEST(DressFloorSetUp, PropsByLevelAndPurchases) {
    FloorTestKit kit;
    for (const LevelExpect& lv : kLevels)
        for (const PurchaseSet& set : kPurchaseSets) {
            const std::string what = "level " + std::to_string(lv.level) + ", " + set.name;
            SCOPED_TRACE(what);
            // The reset has to come first. GameVars is shared by all rounds, so purchases and
            // raised choices of the last round would otherwise leak into this one, and a reset
            // after buy() would wipe the purchases.
            GameVars::resetToLaunch();
            GameVars::level = lv.level;
            set.buy();
            Floor f;
            set.expect(f);
            auto s = buildFloor(kit);

            EXPECT_EQ(inside(s).decor().floor->texture(), AssetsManager::getTexture(f.floor));
            EXPECT_TRUE(inside(s).background()->isFlattened());
            expectAt(inside(s).doors(), "doorClosed", 370, 10, "door");
            // The three sofas stand 55 apart, at x 210, 265 and 320.
            for (int i = 0; i < 3; ++i) expectAt(inside(s).decor().sofas[i], f.sofa, 210 + 55 * i, 55, "sofa");
            // Indexed from 0 for room 1. The rooms run from right to left, 68 apart, so room 3
            // begins at -10, beyond the floor's left edge.
            const float roomX[] = {126, 58, -10};
            for (int r = 1; r <= 3; ++r) {
                expectAt(s->dressingRoom(r), f.roomFree, roomX[r - 1], f.roomY, "free room");
                // Each room is a pair of props in the same place: number r shows it free and r + 3
                // shows it taken. Exactly one of the pair should be visible, and on a new floor
                // that is the free one.
                expectAt(s->dressingRoom(r + 3), f.roomTaken, roomX[r - 1], f.roomY, "taken room");
                EXPECT_TRUE(s->dressingRoom(r)->visible());
                EXPECT_FALSE(s->dressingRoom(r + 3)->visible());
                for (int i : {r, r + 3}) {
                    EXPECT_EQ(s->dressingRoom(i)->nums, 2);
                    // Both props of a pair carry the same node, twice: 24 for room 1, 25 for room
                    // 2 and 26 for room 3.
                    EXPECT_EQ(s->dressingRoom(i)->nodeArr, (std::vector<int>{23 + r, 23 + r}));
                }
                // The hangers need their own table because their gaps, 68 and 69, don't quite
                // match the rooms' spacing. Within a room the slots are 5 apart, so room 1 has
                // them at 177, 182 and 187.
                const float hx[] = {177, 109, 40};
                for (int slot = 1; slot <= 3; ++slot)
                    expectAt(s->hanger(r, slot), f.hanger, hx[r - 1] + 5 * (slot - 1), f.hangerY, "hanger");
            }
            // hanger2() gives a picture name that must go with the first one: hangers1 with
            // hangers2, hangers11 with hangers21. Wrapping the literal in std::string makes the
            // comparison one of text and not of pointers.
            EXPECT_EQ(inside(s).hanger2(), f.hanger == std::string("hangers1") ? "hangers2" : "hangers21");
            expectAt(inside(s).counter(), f.counter, f.counterX, 105, "counter");
            EXPECT_FLOAT_EQ(inside(s).counter()->scaleX(), 1.2f);
            EXPECT_EQ(inside(s).counter()->nums, 3);
            expectAt(inside(s).cash(), "cash", f.cashX, f.cashY, "cash pile");
            EXPECT_FALSE(inside(s).cash()->visible());
            // The accessor numbers don't match the bag types: pack2 holds type 1, pack3 type 2 and
            // pack1 type 3. The `nums` checked below do follow the type, as 6, 7 and 8.
            expectAt(inside(s).pack2(), f.bag1, 452, 105, "bag type 1");
            expectAt(inside(s).pack3(), f.bag2, 448, 88, "bag type 2");
            expectAt(inside(s).pack1(), f.bag3, 455, 125, "bag type 3");
            EXPECT_TRUE(inside(s).pack2()->visible());
            EXPECT_EQ(inside(s).pack3()->visible(), f.bag2Shown);
            EXPECT_EQ(inside(s).pack1()->visible(), f.bag3Shown);
            EXPECT_EQ(inside(s).pack2()->nums, 6);
            EXPECT_EQ(inside(s).pack3()->nums, 7);
            EXPECT_EQ(inside(s).pack1()->nums, 8);
            EXPECT_EQ(inside(s).packArr(), f.packArr);
            expectAt(inside(s).decor().bagDecoration, "kota4", 200, 65, "bag decoration");
            expectAt(inside(s).decor().hud, "hud", 25, 303, "hud");
            expectShown(inside(s).decor().lights, f.lights, 5, "lights");
            EXPECT_EQ(inside(s).decor().cooler->visible(), f.cooler);
            expectShown(inside(s).decor().pots, f.pots, 6, "pots");
            // The order inside `pots` is fixed: 0 is the back right one, 1 to 3 run leftwards at x
            // 175, 105 and 35, and 4 and 5 are the front pair. The heights are matched to these
            // indices.
            expectAt(inside(s).decor().pots[0], f.pot, 420, f.potBackRightY, "back right pot");
            for (int i = 0; i < 3; ++i)
                expectAt(inside(s).decor().pots[1 + i], f.pot, 175 - 70 * i, f.potsBackY, "back pot");
            expectAt(inside(s).decor().pots[4], f.pot, -8, f.potsFrontY, "front pot");
            expectAt(inside(s).decor().pots[5], f.pot, 450, f.potsFrontY, "front pot");
            EXPECT_EQ(inside(s).decor().pots[4]->parent(), inside(s).Bg3().get());
            expectShown(inside(s).decor().smallMats, f.smallMats, 4, "small mats");
            expectShown(inside(s).decor().smallMatsUp, f.smallMatsUp, 4, "upgraded small mats");
            expectShown(inside(s).decor().bigMats, f.bigMats, 6, "big mats");
            expectShown(inside(s).decor().bigMatsUp, f.bigMatsUp, 6, "upgraded big mats");
            EXPECT_EQ(inside(s).decor().blinds.size(), static_cast<size_t>(f.blinds));
            for (const auto& b : inside(s).decor().blinds) EXPECT_FLOAT_EQ(b->scaleX(), 1.1f);
            EXPECT_EQ(inside(s).decor().wallpaper != nullptr, f.wallpaper);
            EXPECT_EQ(inside(s).book1() != nullptr, f.magazine1);
            EXPECT_EQ(inside(s).book2() != nullptr, f.magazine2);
            if (f.magazine1) expectAt(inside(s).book1(), "books1", 440, 167, "magazine 1");
            if (f.magazine2) expectAt(inside(s).book2(), "books2", 450, 197, "magazine 2");
            // Read back after the build, so this covers both the choices the set-up raised and
            // those it had to leave alone. The bag of type 1 is not compared.
            const std::array<double, 5> choices = {GameVars::forMatSmall, GameVars::forMatBig, GameVars::forFlower,
                                                   GameVars::forBag[2], GameVars::forBag[3]};
            EXPECT_EQ(choices, f.choices);

            // The rack and the level's rooms.
            EXPECT_EQ(sorted(inside(s).dressArr()), lv.rack);
            // An ASSERT, because the loop below indexes six dresses.
            ASSERT_EQ(inside(s).MainDressArr().size(), 6u);
            // The two nodes of each rack place, in rack order. A dress lists each of them twice,
            // so the first place gives 10, 10, 11, 11.
            const int standNodes[6][2] = {{10, 11}, {1, 9}, {12, 13}, {14, 15}, {17, 18}, {8, 16}};
            for (int i = 0; i < 6; ++i) {
                const auto& d = inside(s).MainDressArr()[i];
                // MainDressArr runs parallel to dressArr: a 4 at index i means that the dress at i
                // has the picture "dress4". posNum names the same place but counts from 1.
                EXPECT_EQ(d->key(), "dress" + std::to_string(inside(s).dressArr()[i]));
                EXPECT_EQ(d->dressNum, inside(s).dressArr()[i]);
                EXPECT_EQ(d->nums, 1);
                EXPECT_EQ(d->posNum, i + 1);
                EXPECT_EQ(d->nodeArr,
                          (std::vector<int>{standNodes[i][0], standNodes[i][0], standNodes[i][1], standNodes[i][1]}));
                EXPECT_EQ(d->x(), inside(s).dressSprite()[i].x);
                EXPECT_EQ(d->parent(), inside(s).Bg1().get());
                EXPECT_EQ(s->hasTap(d, GameScene::Tap::Dress), lv.taps);
            }
            EXPECT_EQ(inside(s).room3Usable(), lv.room3);
            // A third room that can't be used yet is still drawn, at half opacity together with
            // its hangers. Room 2 is the control that must stay fully opaque.
            EXPECT_FLOAT_EQ(inside(s).dressingRoom3()->alpha(), lv.room3 ? 1.0f : 0.5f);
            EXPECT_FLOAT_EQ(s->hanger(3, 1)->alpha(), lv.room3 ? 1.0f : 0.5f);
            EXPECT_FLOAT_EQ(inside(s).dressingRoom2()->alpha(), 1.0f);
            // Tap handlers are checked on free room 1 and taken room 6 as well as on the counter,
            // bags and cash. At level 1 none of them may have any handler after the set-up.
            for (const auto& p : {inside(s).counter(), inside(s).dressingRoom1(), inside(s).dressingRoom6(),
                                  inside(s).pack1(), inside(s).pack2(), inside(s).pack3(), inside(s).cash()})
                EXPECT_EQ(s->hasAnyTap(p), lv.taps);

            // The assistant starts idle on T1 at the counter.
            ASSERT_TRUE(inside(s).herose());
            EXPECT_EQ(inside(s).herose()->heros->figureName(), "HeroLeftIdle");
            EXPECT_EQ(inside(s).herose()->heros->x(), 425);
            EXPECT_EQ(inside(s).herose()->heros->y(), 142);
            EXPECT_EQ(inside(s).currentNode(), 0);
            // These two sizes are the same for every level and purchase set.
            EXPECT_EQ(inside(s).arraySpriteArr().size(), 27u);
            EXPECT_EQ(inside(s).tileSprite().size(), 64u);
            s->removeFromParent(true);
        }
}

// Every picture drawn in the scene, in drawing order (back first).
void drawnLeaves(plat::DisplayObject& o, std::vector<plat::DisplayObject*>& out) {
    // Stops at a hidden or fully transparent object, which drops its whole subtree: a visible
    // picture in a hidden container is not drawn and must not count as covering anything.
    if (!o.visible() || o.alpha() <= 0) return;
    if (auto* c = dynamic_cast<plat::DisplayObjectContainer*>(&o)) {
        for (const auto& child : c->children()) drawnLeaves(*child, out);
        return;
    }
    out.push_back(&o);
}

// The share of `o`'s box (stage pixels) that no picture drawn after it covers.
double uncoveredShare(plat::DisplayObject& o, const std::vector<plat::DisplayObject*>& leaves) {
    const plat::Rect box = o.bounds(nullptr);
    // Fractions of a pixel are cut off, so a box 40.6 wide is sampled in 40 columns.
    const int w = static_cast<int>(box.width), h = static_cast<int>(box.height);
    std::vector<bool> covered(static_cast<std::size_t>(w * h), false);
    // Finds the first leaf that is `o` itself or lies inside it. Leaves before that one are drawn
    // behind `o` and can't cover it. If `o` has no leaf in the list, the loop below has nothing to
    // do.
    auto after = std::find_if(leaves.begin(), leaves.end(), [&](const plat::DisplayObject* l) {
        for (const plat::DisplayObject* p = l; p; p = p->parent())
            if (p == &o) return true;
        return false;
    });
    for (auto it = after; it != leaves.end(); ++it) {
        // `o` may be a container with several leaves, and its own pictures must not count as
        // covering it.
        bool own = false;
        for (const plat::DisplayObject* p = *it; p; p = p->parent()) own = own || p == &o;
        if (own) continue;
        // A picture covers its whole bounding box here, transparent parts included. The result is
        // thus a cautious one: more of `o` may really be visible, but not less by this measure.
        const plat::Rect r = (*it)->bounds(nullptr);
        // Tests the centre of each pixel, hence the 0.5, and marks it once however many pictures
        // lie over it.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (r.contains({box.x + x + 0.5f, box.y + y + 0.5f}))
                    covered[static_cast<std::size_t>(y) * w + x] = true;
    }
    // An empty box gives 0, which avoids a division by zero and fails the caller's check.
    // Otherwise 25 covered pixels in a box of 10 by 10 give 0.75.
    return w * h == 0 ? 0 : 1.0 - static_cast<double>(std::count(covered.begin(), covered.end(), true)) / (w * h);
}

// Bought ceiling lights hang in front of the dressing rooms and their hangers, plain or curtained,
// on every screen class: nothing drawn later covers them.
TEST(DressFloorSetUp, BoughtLightsHangInFullView) {
    struct Case {
        const char* name;
        std::initializer_list<int> upgrades = {};
    };
    // Six rounds, each with its own kit because the screen class is fixed when the kit is made.
    for (const ScreenClass& screen : {kDesignClass, kHdpiClass, kXhdpiClass})
        for (const Case& c : {Case{.name = "plain rooms"}, Case{.name = "curtained rooms", .upgrades = {13}}}) {
            SCOPED_TRACE(std::string(c.name) + " " + screen.name);
            FloorTestKit kit(screen);
            GameVars::level = 10;
            own({1}, c.upgrades);
            auto s = buildFloor(kit);
            kit.harness().stepFrames(1);
            std::vector<plat::DisplayObject*> leaves;
            drawnLeaves(*s, leaves);
            ASSERT_EQ(inside(s).decor().lights.size(), 5u);
            for (const auto& light : inside(s).decor().lights) {
                ASSERT_TRUE(light->visible());
                // Allows one pixel in a hundred to be covered, so a box of 800 pixels may lose 8
                // of them.
                EXPECT_GE(uncoveredShare(*light, leaves), 0.99) << "light at x " << light->x();
            }
            const std::string dir = std::string(LISSELLE_BUILD_DIR) + "/screens";
            std::filesystem::create_directories(dir);
            std::string file = dir + "/dress-floor-lights-" + c.name + "-" + screen.name + ".png";
            std::replace(file.begin(), file.end(), ' ', '-');
            EXPECT_TRUE(kit.harness().screenshot(file));
            s->removeFromParent(true);
        }
}

TEST(DressFloorSetUp, TheRackIsDrawnAnewAtEveryStart) {
    FloorTestKit kit;
    // At level 10 the six dresses all differ, which allows 720 orders. Twelve equal draws in a row
    // are then practically impossible unless the order is fixed.
    GameVars::level = 10;
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 12; ++i) {
        auto s = buildFloor(kit);
        orders.insert(inside(s).dressArr());
        s->removeFromParent(true);
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST(DressFloorSetUp, ScreenshotsOfTheFloorWithNothingAndWithEverything) {
    FloorTestKit kit;
    ASSERT_TRUE(kit.atlasLoaded());
    const std::string dir = LISSELLE_BUILD_DIR;
    struct Shot {
        const char* file;
        std::function<void()> buy;
    } shots[] = {
        {"/dress_floor_nothing_bought.png", [] {}},
        {"/dress_floor_everything_bought.png", [] { kPurchaseSets[2].buy(); }},
    };
    for (const Shot& shot : shots) {
        GameVars::resetToLaunch();
        GameVars::level = 10;
        shot.buy();
        auto s = buildFloor(kit);
        kit.harness().stepFrames(1);
        const std::string path = dir + shot.file;
        // Deletes the picture of an earlier run, so that the exists() check below can succeed only
        // with a file written now.
        std::filesystem::remove(path);
        ASSERT_TRUE(kit.harness().screenshot(path)) << path;
        EXPECT_TRUE(std::filesystem::exists(path));
        s->removeFromParent(true);
    }
    // The two floors differ where the purchases stand (the cooler, the first light, the wallpaper).
    int differing = 0;
    // Adds up the points at which the two pictures differ. One of the four is enough, so moving a
    // single prop doesn't break the test.
    for (auto [x, y] : {std::pair{260, 8}, {185, 2}, {440, 30}, {240, 160}})
        differing +=
            plat::Harness::readPixel(dir + shots[0].file, x, y) != plat::Harness::readPixel(dir + shots[1].file, x, y);
    EXPECT_GT(differing, 0);
}

TEST(DressFloorSetUp, TheSetUpSavesTheLevelAndTheChoicesItRaised) {
    struct Case {
        const char* owned;
        const char* choice;
    } cases[] = {{"upItem2", "forMatSmall"},
                 {"upItem3", "forFlower"},
                 {"upItem4", "forMatBig"},
                 {"upItem6", "forBag2"},
                 {"upItem7", "forBag3"}};
    for (const Case& c : cases) {
        DressPlayKit kit(4, {c.owned});
        // Reads the store and not GameVars, so the test sees what was really saved. The values are
        // kept as text, hence "1", "4" and "true". Nothing runs between making the kit and
        // reading, so the set-up alone must have saved them.
        auto read = [&](const char* field) { return kit.store->read(Settings::keyOf(field)).value; };
        EXPECT_EQ(read(c.choice), "1") << c.owned;
        EXPECT_EQ(read("levels"), "4");
        EXPECT_EQ(read(c.owned), "true");
    }
}

TEST(DressFloorSetUp, APropTakesEachTapHandlerOnce) {
    FloorTestKit kit;
    // Level 2 is the lowest level in this file's table at which the set-up attaches taps.
    GameVars::level = 2;
    auto s = buildFloor(kit);
    // A scene starts halted, so it is set going before the taps are sent.
    inside(s).setPaused(false);
    auto dress = inside(s).MainDressArr()[0];
    s->attachTap(dress, GameScene::Tap::Dress);  // already attached by the set-up: no second listener
    auto tapDress = [&] {
        const plat::Rect b = dress->bounds(nullptr);
        kit.harness().tap(b.x + b.width / 2, b.y + b.height / 2);
    };
    tapDress();
    EXPECT_EQ(inside(s).orders().size(), 1u);
    // Column 10 is the first node of the dress in the first rack place.
    EXPECT_EQ(inside(s).orders().back().column, 10);
    s->detachTap(dress, GameScene::Tap::Dress);
    EXPECT_FALSE(s->hasAnyTap(dress));
    tapDress();
    EXPECT_EQ(inside(s).orders().size(), 1u) << "a detached prop takes no tap";
    // Detaching must not be final: after a new attach the next tap adds one order, taking the
    // count from 1 to 2.
    s->attachTap(dress, GameScene::Tap::Dress);
    tapDress();
    EXPECT_EQ(inside(s).orders().size(), 2u);
}

// The halt belongs to its scene: a scene starts halted (its assistant sees it) whatever another
// scene left, and building or resuming one leaves the other as it was.
TEST(DressFloorSetUp, EachSceneKeepsItsOwnHalt) {
    FloorTestKit kit;
    GameVars::level = 2;
    auto first = buildFloor(kit);
    ASSERT_TRUE(inside(first).Paused());
    inside(first).setPaused(false);
    // Made by hand and not through the helper, so its halt can be checked before it is on the
    // stage or has a floor.
    auto second = std::make_shared<GameScene>(false);
    EXPECT_TRUE(inside(second).Paused()) << "built while another scene plays";
    kit.harness().stage().addChild(second);
    second->buildFloor();
    EXPECT_TRUE(inside(second).floorView()->halted());
    EXPECT_FALSE(inside(first).floorView()->halted()) << "the other scene's set-up halts nothing here";
    // Sets the scenes to opposite states, the halted one last. If they shared one flag, the second
    // scene would now read as halted as well and the last check would fail.
    inside(second).setPaused(false);
    inside(first).setPaused(true);
    EXPECT_FALSE(inside(second).floorView()->halted());
}
