// The tree itself: hit tests and bounds under transforms, sorting, alpha, child order, sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace plat;

namespace {

// Builds small trees of quads and sprites and checks their geometry, child order and ownership
// against figures worked out by hand. Placement runs in one order throughout: subtract the pivot,
// scale, rotate, add the position, then the same again for the parent. Bounds and localToGlobal
// apply that chain, while a hit test has to undo it. Rotation is in radians and y grows downwards,
// so quarterTurn carries a quad's right side to the bottom.
constexpr float quarterTurn = std::numbers::pi_v<float> / 2;

// A quad where the case puts it, untransformed unless the case says otherwise.
struct HitCase {
    const char* name;
    // Designated initialisers must follow this order, and a field left out keeps its default.
    float x = 0, y = 0, pivotX = 0, pivotY = 0, scaleX = 1, scaleY = 1, rotation = 0;
    bool visible = true, touchable = true;
    Point probe;
    bool hit;
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class HitTests : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTests, QuadUnderTransform) {
    const HitCase& c = GetParam();
    auto stage = std::make_shared<Stage>(400, 400);
    auto layer = stage->addChild(std::make_shared<Sprite>());
    layer->setPosition(10, 20);  // the layer's own offset, undone by the probe below
    auto quad = layer->addChild(std::make_shared<Quad>(100, 50));
    quad->setPosition(c.x, c.y);
    quad->setPivotX(c.pivotX);
    quad->setPivotY(c.pivotY);
    quad->setScaleX(c.scaleX);
    quad->setScaleY(c.scaleY);
    quad->setRotation(c.rotation);
    quad->setVisible(c.visible);
    quad->setTouchable(c.touchable);
    // The probe is given in the layer's space, so adding the layer's (10, 20) turns it into a
    // stage point: for plainInside, (15, 15) becomes (25, 35).
    DisplayObject* hit = stage->hitTest({c.probe.x + 10, c.probe.y + 20});
    EXPECT_EQ(hit == quad.get(), c.hit);
    // Misses fall through to the stage itself.
    if (!c.hit) {
        EXPECT_EQ(hit, stage.get());
    }
}

// The quad is 100 x 50. Turned a quarter at x 100, it covers x 50 to 100 and y 0 to 100, so (75,
// 90) is in and (125, 10) is out. In the three "all" cases it covers x 187.5 to 212.5 and y 100 to
// 300. Mirrored at x 100, it spans 0 to 100. A scale of 0 leaves no area and no way to map a point
// back, so even the quad's own position misses.
INSTANTIATE_TEST_SUITE_P(
    Display, HitTests,
    ::testing::Values(
        HitCase{.name = "plainInside", .x = 10, .y = 10, .probe = {15, 15}, .hit = true},
        HitCase{.name = "plainRightOfIt", .x = 10, .y = 10, .probe = {111, 15}, .hit = false},
        HitCase{.name = "pivotInside", .x = 100, .y = 100, .pivotX = 50, .pivotY = 25, .probe = {55, 80}, .hit = true},
        HitCase{
            .name = "pivotLeftOfIt", .x = 100, .y = 100, .pivotX = 50, .pivotY = 25, .probe = {45, 80}, .hit = false},
        HitCase{.name = "scaledInside", .scaleX = 2, .scaleY = 0.5f, .probe = {150, 20}, .hit = true},
        HitCase{.name = "scaledBelow", .scaleX = 2, .scaleY = 0.5f, .probe = {150, 30}, .hit = false},
        HitCase{.name = "rotatedInside", .x = 100, .rotation = quarterTurn, .probe = {75, 90}, .hit = true},
        HitCase{
            .name = "rotatedWhereUnrotatedWas", .x = 100, .rotation = quarterTurn, .probe = {125, 10}, .hit = false},
        HitCase{.name = "allInside",
                .x = 200,
                .y = 200,
                .pivotX = 50,
                .pivotY = 25,
                .scaleX = 2,
                .scaleY = 0.5f,
                .rotation = quarterTurn,
                .probe = {205, 290},
                .hit = true},
        HitCase{.name = "allBeside",
                .x = 200,
                .y = 200,
                .pivotX = 50,
                .pivotY = 25,
                .scaleX = 2,
                .scaleY = 0.5f,
                .rotation = quarterTurn,
                .probe = {230, 210},
                .hit = false},
        HitCase{.name = "allAbove",
                .x = 200,
                .y = 200,
                .pivotX = 50,
                .pivotY = 25,
                .scaleX = 2,
                .scaleY = 0.5f,
                .rotation = quarterTurn,
                .probe = {205, 90},
                .hit = false},
        HitCase{.name = "mirroredInside", .x = 100, .scaleX = -1, .probe = {50, 10}, .hit = true},
        HitCase{.name = "mirroredOldSide", .x = 100, .scaleX = -1, .probe = {150, 10}, .hit = false},
        HitCase{.name = "scaledToNothing", .x = 10, .y = 10, .scaleX = 0, .scaleY = 0, .probe = {10, 10}, .hit = false},
        HitCase{.name = "flattenedToALine", .x = 10, .y = 10, .scaleY = 0, .probe = {10, 10}, .hit = false},
        HitCase{.name = "invisible", .x = 10, .y = 10, .visible = false, .probe = {15, 15}, .hit = false},
        HitCase{.name = "untouchable", .x = 10, .y = 10, .touchable = false, .probe = {15, 15}, .hit = false}),
    [](const auto& info) { return std::string(info.param.name); });

// Seen from the pivot, the corners lie at ±50, ±25; scaling makes that ±100, ±12.5 and the quarter
// turn swaps the axes. Around (200, 200) this gives x 187.5 to 212.5 and y 100 to 300.
TEST(DisplayTree, BoundsAndPointMappingUnderPivotScaleRotation) {
    auto stage = std::make_shared<Stage>(400, 400);
    auto quad = stage->addChild(std::make_shared<Quad>(100, 50));
    quad->setPosition(200, 200);
    quad->setPivotX(50);
    quad->setPivotY(25);
    quad->setScaleX(2);
    quad->setScaleY(0.5f);
    quad->setRotation(quarterTurn);
    const Rect b = quad->bounds(stage.get());
    EXPECT_NEAR(b.x, 187.5f, 1e-3);
    EXPECT_NEAR(b.y, 100, 1e-3);
    EXPECT_NEAR(b.width, 25, 1e-3);
    EXPECT_NEAR(b.height, 200, 1e-3);
    // Width and height measure the quad as its parent sees it, turned and scaled, not as the 100 x
    // 50 it was made with.
    EXPECT_NEAR(quad->width(), 25, 1e-3);
    EXPECT_NEAR(quad->height(), 200, 1e-3);
    // The pivot sits on the position; the local corner maps and maps back.
    const Point pivot = quad->localToGlobal({50, 25});
    EXPECT_NEAR(pivot.x, 200, 1e-3);
    EXPECT_NEAR(pivot.y, 200, 1e-3);
    const Point back = quad->globalToLocal(quad->localToGlobal({7, 3}));
    EXPECT_NEAR(back.x, 7, 1e-3);
    EXPECT_NEAR(back.y, 3, 1e-3);
    // Bounds of a container span its children, in any space.
    auto group = stage->addChild(std::make_shared<Sprite>());
    group->setPosition(10, 10);
    group->addChild(std::make_shared<Quad>(20, 20))->setPosition(5, 5);
    group->addChild(std::make_shared<Quad>(10, 10))->setPosition(-5, 30);
    // In the group the children span x -5 to 25 and y 5 to 40, which is 30 x 35; the group's own
    // (10, 10) moves the corner to (5, 15).
    const Rect g = group->bounds(stage.get());
    EXPECT_FLOAT_EQ(g.x, 5);
    EXPECT_FLOAT_EQ(g.y, 15);
    EXPECT_FLOAT_EQ(g.width, 30);
    EXPECT_FLOAT_EQ(g.height, 35);
    // The quad is a sibling, so the box is mapped into its turned and scaled axes by way of their
    // shared parent. The width there comes from the 35 along the stage's y, halved by scaleX.
    const Rect inQuadSpace = group->bounds(quad.get());
    EXPECT_GT(inQuadSpace.width, 0);
}

// Two rectangles overlap when they share area; touching edges or lying beside the other on either
// axis do not. The test is the same either way round.
TEST(DisplayTree, RectanglesIntersectOnlyWhenTheyShareArea) {
    struct Case {
        const char* name;
        Rect other;
        bool hit;
    };
    const Rect box{10, 20, 30, 40};  // x 10..40, y 20..60
    // Some misses overlap on one axis alone: "beside on x, level on y" has y 25 to 30 within 20 to
    // 60, but starts at x 50, past the right edge at 40. Both axes must overlap by more than zero,
    // so the zero-width line misses too.
    const Case cases[] = {
        {.name = "overlapping a corner", .other = {35, 55, 10, 10}, .hit = true},
        {.name = "inside", .other = {15, 25, 5, 5}, .hit = true},
        {.name = "around", .other = {0, 0, 100, 100}, .hit = true},
        {.name = "crossing as a bar", .other = {0, 30, 100, 1}, .hit = true},
        {.name = "touching the right edge", .other = {40, 20, 10, 40}, .hit = false},
        {.name = "touching the bottom edge", .other = {10, 60, 30, 10}, .hit = false},
        {.name = "left of it", .other = {0, 20, 9, 40}, .hit = false},
        {.name = "above it", .other = {10, 0, 30, 19}, .hit = false},
        {.name = "beside on x, level on y", .other = {50, 25, 5, 5}, .hit = false},
        {.name = "a line on the left edge", .other = {10, 30, 0, 10}, .hit = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(box.intersects(c.other), c.hit);
        EXPECT_EQ(c.other.intersects(box), c.hit);
    }
}

// Later children lie on top, so the quad in the group wins over lower, and the leaf is returned
// rather than the group. Making the group untouchable takes its whole subtree out of the test. A
// point outside the stage gives null, unlike a miss within it, which gives the stage.
TEST(DisplayTree, TopmostChildIsHitAndContainersReportTheLeaf) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto lower = stage->addChild(std::make_shared<Quad>(50, 50));
    auto group = stage->addChild(std::make_shared<Sprite>());
    auto upper = group->addChild(std::make_shared<Quad>(50, 50));
    EXPECT_EQ(stage->hitTest({10, 10}), upper.get());
    group->setTouchable(false);
    EXPECT_EQ(stage->hitTest({10, 10}), lower.get());
    EXPECT_EQ(stage->hitTest({500, 500}), nullptr);
}

TEST(DisplayTree, SortChildrenIsStable) {
    // key, original position: equal keys must keep their order.
    const std::vector<int> keys{3, 1, 2, 1, 3, 0, 2, 1, 0, 3};
    auto parent = std::make_shared<Sprite>();
    for (size_t i = 0; i < keys.size(); ++i) {
        auto q = parent->addChild(std::make_shared<Quad>(1, 1));
        // The sort key goes into y and the original index into the name, so the expected order
        // reads: key 0 has 5, 8; key 1 has 1, 3, 7; key 2 has 2, 6; key 3 has 0, 4, 9.
        q->setY(static_cast<float>(keys[i]));
        q->setName(std::to_string(i));
    }
    parent->sortChildren([](const DisplayObject& a, const DisplayObject& b) { return a.y() < b.y(); });
    std::vector<std::string> order;
    for (const auto& c : parent->children()) order.push_back(c->name());
    EXPECT_EQ(order, (std::vector<std::string>{"5", "8", "1", "3", "7", "2", "6", "0", "4", "9"}));
}

// NaN needs its own care, because ordered comparisons with it are false and a plain clamp would
// hand it through; it must end as 0. The kept values are exact, so EXPECT_EQ will do for floats.
TEST(DisplayTree, AlphaIsClamped) {
    struct Case {
        float given, kept;
    };
    const float inf = std::numeric_limits<float>::infinity();
    for (const Case& c : {Case{.given = -1, .kept = 0}, Case{.given = 0, .kept = 0}, Case{.given = 0.5f, .kept = 0.5f},
                          Case{.given = 1, .kept = 1}, Case{.given = 1.33f, .kept = 1}, Case{.given = inf, .kept = 1},
                          Case{.given = -inf, .kept = 0}, Case{.given = std::nanf(""), .kept = 0}}) {
        Quad q(1, 1);
        q.setAlpha(c.given);
        EXPECT_EQ(q.alpha(), c.kept) << "given " << c.given;
    }
}

TEST(DisplayTree, ChildOrderOperations) {
    auto parent = std::make_shared<Sprite>();
    auto a = parent->addChild(std::make_shared<Quad>(1, 1));
    auto b = parent->addChild(std::make_shared<Quad>(1, 1));
    auto cc = std::make_shared<Quad>(1, 1);
    parent->addChildAt(cc, 0);
    a->setName("a");
    b->setName("b");
    cc->setName("c");
    auto names = [&] {
        std::string s;
        for (const auto& ch : parent->children()) s += ch->name();
        return s;
    };
    EXPECT_EQ(names(), "cab");
    // Index 99 is past the end and is cut to the last place, whereas childAt and removeChildAt
    // below answer null for a bad index.
    parent->setChildIndex(cc.get(), 99);
    EXPECT_EQ(names(), "abc");
    parent->addChild(a);  // re-adding moves it to the top
    EXPECT_EQ(names(), "bca");
    EXPECT_EQ(parent->childIndex(b.get()), 0);
    EXPECT_EQ(parent->childByName("c"), cc);
    EXPECT_EQ(parent->childAt(7), nullptr);
    EXPECT_EQ(parent->removeChildAt(-1), nullptr);
    auto other = std::make_shared<Sprite>();
    other->addChild(b);  // taking a child from another parent
    EXPECT_EQ(names(), "ca");
    EXPECT_EQ(b->parent(), other.get());
    EXPECT_TRUE(parent->contains(a.get()));
    EXPECT_TRUE(parent->contains(parent.get()));
    EXPECT_FALSE(parent->contains(b.get()));
    // An ancestor cannot become a child of its own descendant.
    auto inner = parent->addChild(std::make_shared<Sprite>());
    // parent already holds inner, so adding it here would close a loop in the tree. The call is
    // refused and leaves both as they were.
    inner->addChild(parent);
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(inner->numChildren(), 0);
    // Passing true disposes of the children as well as detaching them; a can still be asked
    // because the local pointer owns it.
    parent->removeChildren(true);
    EXPECT_EQ(parent->numChildren(), 0);
    EXPECT_TRUE(a->disposed());
    EXPECT_EQ(a->parent(), nullptr);
}

// The scale is the wanted size over the unscaled one: 80 / 40 = 2 and 10 / 20 = 0.5. An empty
// sprite has width 0, so no scale could make it 50.
TEST(DisplayTree, SetWidthAndHeightChangeScale) {
    Quad q(40, 20);
    q.setWidth(80);
    q.setHeight(10);
    EXPECT_FLOAT_EQ(q.scaleX(), 2);
    EXPECT_FLOAT_EQ(q.scaleY(), 0.5f);
    EXPECT_FLOAT_EQ(q.width(), 80);
    EXPECT_FLOAT_EQ(q.height(), 10);
    Sprite empty;
    empty.setWidth(50);  // nothing to scale: unchanged
    EXPECT_FLOAT_EQ(empty.scaleX(), 1);
}

// The child must not own its parent. At the closing brace the last pointer to the parent goes, and
// the child has to read null from parent() and become its own root, not keep a dangling pointer.
TEST(DisplayTree, ParentGoneLeavesChildDetached) {
    auto child = std::make_shared<Quad>(1, 1);
    {
        auto parent = std::make_shared<Sprite>();
        parent->addChild(child);
        EXPECT_EQ(child->parent(), parent.get());
    }
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->root(), child.get());
}

}  // namespace
