// Floor props, customer figures and assistant figures: key tables against the real atlas, clips and records.
#include <gtest/gtest.h>

#include <set>

#include "AssetsManager.h"
#include "FloorTestKit.h"
#include "objects/CustSlot.h"
#include "objects/DressCust.h"
#include "objects/custAdding.h"
#include "objects/heroAdd.h"
#include "objects/items.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"

namespace {

// The picture an item or figure shows: its only child's texture.
plat::TexturePtr shownTexture(const plat::DisplayObjectContainer& c) {
    // Exactly one child is required, so an empty prop gives null here, as does a child that is not
    // an Image.
    if (c.numChildren() != 1) return nullptr;
    auto image = std::dynamic_pointer_cast<plat::Image>(c.childAt(0));
    return image ? image->texture() : nullptr;
}

// Frame numbers start at 1 while the vector starts at 0, so names[0] is frame 1 and names[frames -
// 1] is the last. Zero frames give an empty list.
std::vector<std::string> frameNames(const std::string& prefix, int frames, int digits) {
    std::vector<std::string> names;
    for (int i = 1; i <= frames; ++i) names.push_back(AssetsManager::frameName(prefix, i, digits));
    return names;
}

}  // namespace

TEST(Props, EveryKeyShowsItsPictureFromTheAtlas) {
    FloorTestKit kit;
    // Stops the test at once, because without the atlas the picture checks below would have
    // nothing to compare against.
    ASSERT_TRUE(kit.atlasLoaded());
    // The two counts are pinned, so adding or removing a key means changing them here too.
    EXPECT_EQ(items::stills().size(), 66u);
    EXPECT_EQ(items::clips().size(), 5u);
    for (const items::Still& s : items::stills()) {
        // Checked apart from the comparison below, which would also pass if both sides were null.
        EXPECT_TRUE(AssetsManager::hasTexture(s.picture)) << s.key << " -> " << s.picture;
        items prop(s.key);
        EXPECT_EQ(shownTexture(prop), AssetsManager::getTexture(s.picture)) << s.key;
        EXPECT_EQ(prop.clip(), nullptr);
    }
    for (const items::Clip& c : items::clips()) {
        auto prop = std::make_shared<items>(c.key);
        ASSERT_TRUE(prop->clip()) << c.key;
        const auto names = frameNames(c.prefix, c.frames, c.digits);
        // This must be an ASSERT: the loop below indexes both names and the clip's own frames up
        // to c.frames, and a shorter clip would be read past its end.
        ASSERT_EQ(prop->clip()->numFrames(), c.frames) << c.key;
        for (int i = 0; i < c.frames; ++i) {
            EXPECT_TRUE(AssetsManager::hasTexture(names[i])) << c.key << " frame " << names[i];
            EXPECT_EQ(prop->clip()->frames()[i], AssetsManager::getTexture(names[i]));
        }
        EXPECT_EQ(prop->clip()->fps(), c.fps) << c.key;
        EXPECT_EQ(prop->clip()->loop(), !c.once) << c.key;
        // The prop was never put on a stage, so being in the juggler shows that construction alone
        // starts the clip.
        EXPECT_TRUE(kit.harness().juggler().contains(prop->clip().get())) << c.key << " plays at once";
    }
    // Irregular names keep their exact spelling.
    struct Pin {
        const char* key;
        const char* picture;
    } pins[] = {{"room21", "curtain2_0002"}, {"kota4", "bag_0004"},    {"choice71", "choice_00071"},
                {"books2", "magzine_0002"},  {"pack11", "pack1_0001"}, {"doorClosed", "door_0001"}};
    // STREQ compares the characters. EXPECT_EQ on two const char pointers would compare addresses
    // instead.
    for (const Pin& p : pins) EXPECT_STREQ(items::findStill(p.key)->picture, p.picture);
}

TEST(Props, ClipsRunAtTheirRatesEachWithItsOwnPlayhead) {
    FloorTestKit kit;
    auto& h = kit.harness();
    auto door = std::make_shared<items>("doorOpen");  // 8 frames at 10 a second, once
    auto cash = std::make_shared<items>("cash");      // 2 frames at 10 a second, looping
    auto arrowA = std::make_shared<items>("arrows");  // 10 frames at 15 a second, looping
    // The harness runs 30 frames a second, so 3 frames are 0.1 seconds: one picture further for
    // clips at 10 a second.
    h.stepFrames(3);
    EXPECT_EQ(cash->clip()->currentFrame(), 1);
    EXPECT_EQ(door->clip()->currentFrame(), 1);
    // Started 3 frames after arrowA. After the next 3 frames arrowA has run 0.2 seconds and arrowB
    // 0.1, so their playheads differ although both show the same frame list.
    auto arrowB = std::make_shared<items>("arrows");
    h.stepFrames(3);
    EXPECT_EQ(cash->clip()->currentFrame(), 0) << "loops";
    EXPECT_NE(arrowA->clip()->currentFrame(), arrowB->clip()->currentFrame());
    EXPECT_EQ(arrowA->clip()->frames(), arrowB->clip()->frames());
    // Brings the door to 27 frames, or 0.9 seconds, past the 0.8 that its 8 pictures need. It must
    // therefore rest on index 7.
    h.stepFrames(21);
    EXPECT_EQ(door->clip()->currentFrame(), 7);
    h.stepFrames(90);
    EXPECT_EQ(door->clip()->currentFrame(), 7) << "an opened door stays open";
    EXPECT_TRUE(door->clip()->isComplete());
    // Replacing a playing prop: the clock lets go of the old clip.
    const plat::MovieClip* old = door->clip().get();
    door.reset();
    door = std::make_shared<items>("doorClosed");
    h.stepFrames(2);
    EXPECT_FALSE(h.juggler().contains(old));
}

TEST(Props, UnknownKeysGiveAnEmptyPropAndFieldsStartUnset) {
    FloorTestKit kit;
    // "Doorclosed" differs from the real key doorClosed only in case, so the lookup has to be
    // case-sensitive.
    for (const char* key : {"time_0000", "dress0", "", "Doorclosed", "choice12"}) {
        items prop(key);
        EXPECT_EQ(prop.numChildren(), 0) << key;
        EXPECT_EQ(prop.bounds(&prop).width, 0) << key;
        // An empty prop must still take a position, so callers can place one without checking its
        // key first.
        prop.setPosition(10, 20);
        EXPECT_EQ(prop.x(), 10);
    }
    items bag("pack31");
    EXPECT_EQ(bag.nums, 0);
    EXPECT_FALSE(bag.fill);
    EXPECT_EQ(bag.posNum, 0);
    EXPECT_EQ(bag.dressNum, 0);
    EXPECT_FALSE(bag.node(0)) << "a target without nodes reads as none";
    // Two entries make 0 and 1 valid indexes. Index 2, one past the end, has to read as none.
    bag.nodeArr = {0, 0};
    EXPECT_EQ(bag.node(1), 0);
    EXPECT_FALSE(bag.node(2));
}

// A row with 0 frames is a still whose frameName is the complete picture name. Otherwise frameName
// is only the prefix and the frame number is appended. The New walk adds 3 to the bag number, so
// packNum 2 shows pack5 and packNum 0 shows pack3.
TEST(CustomerFigure, LookNamesFormTheirPictureNames) {
    FloorTestKit kit;
    struct Case {
        const char* look;
        int custNum, packNum;
        const char* frameName;
        int frames, digits;
        float fps;
        bool loop;
    } cases[] = {
        {"custFrontIdle", 2, 2, "cus2_walk_F_0001", 0, 0, 0, false},
        {"custBackWalk1", 2, 2, "cus2_walk_B_01", 0, 0, 0, false},
        {"custWalkWithPack1", 2, 2, "cus2_B_pack2_0001", 0, 0, 0, false},
        {"custWalkWithPack2", 2, 2, "cus2_B_pack5_0001", 0, 0, 0, false},
        {"custBackWalk", 2, 2, "cus2_walk_B_", 4, 2, 12, true},
        {"custWalkWithPack", 2, 2, "cus2_B_pack2_", 4, 4, 12, true},
        {"custWalkWithPackNew", 2, 2, "cus2_B_pack5_", 4, 4, 12, true},
        {"custWalkWithPackNew", 4, 0, "cus4_B_pack3_", 4, 4, 12, true},
        {"custSelection", 6, 0, "cus6_select_", 10, 4, 6, false},
        {"custTryJewel", 1, 0, "cus1_try_", 10, 4, 6, true},
        {"custCoffee", 1, 0, "cus1_cofee_", 10, 4, 12, true},
    };
    for (const Case& c : cases) {
        auto fig = std::make_shared<custAdding>(c.look, c.custNum, c.packNum);
        EXPECT_EQ(fig->frameName, c.frameName) << c.look;
        // A still has no clip, so the checks below, which dereference it, must be skipped.
        if (c.frames == 0) {
            EXPECT_EQ(fig->clip(), nullptr) << c.look;
            continue;
        }
        ASSERT_TRUE(fig->clip()) << c.look;
        EXPECT_EQ(fig->clip()->numFrames(), c.frames);
        // The first and last frames together show that numbering runs from 1 to frames:
        // cus6_select_0001 to cus6_select_0010 for custSelection.
        EXPECT_EQ(fig->clip()->frames().front(),
                  AssetsManager::getTexture(AssetsManager::frameName(c.frameName, 1, c.digits)));
        EXPECT_EQ(fig->clip()->frames().back(),
                  AssetsManager::getTexture(AssetsManager::frameName(c.frameName, c.frames, c.digits)));
        EXPECT_EQ(fig->clip()->fps(), c.fps) << c.look;
        EXPECT_EQ(fig->clip()->loop(), c.loop) << c.look;
    }
    // Choosing a dress plays once and stays on its last frame; trying a piece on loops.
    auto choosing = std::make_shared<custAdding>("custSelection", 1, 0);
    auto trying = std::make_shared<custAdding>("custTryJewel", 1, 0);
    // Ten pictures at 6 a second last about 1.67 seconds. By 1.9 the one-shot clip rests on index
    // 9, while the looping one has wrapped and shows its twelfth picture, index 11 - 10 = 1.
    kit.harness().stepFrames(57);  // 1.9 seconds: 11.4 frames at 6 a second
    EXPECT_EQ(choosing->clip()->currentFrame(), 9);
    EXPECT_TRUE(choosing->clip()->isComplete());
    EXPECT_EQ(trying->clip()->currentFrame(), 1);
    custAdding unknown("custDancing", 1, 0);
    EXPECT_EQ(unknown.numChildren(), 0);
    // Even an unknown look created without a record gets one of its own, so rec can be read on any
    // figure built this way.
    EXPECT_TRUE(unknown.rec);
}

TEST(CustomerFigure, EveryLookOfEveryCustomerIsInTheAtlas) {
    FloorTestKit kit;
    ASSERT_TRUE(kit.atlasLoaded());
    // A set, because looks share pictures: a Plain bag 3 and a Plus3 bag 0 can both name pack3.
    // Each missing name is then counted once.
    std::set<std::string> missing;
    for (const custAdding::Look& l : custAdding::looks())
        for (int n = 1; n <= 6; ++n) {
            // Looks without a bag need a single pass, and the 0 is just a filler. Plain looks have
            // pictures for bags 1 to 3, while Plus3 looks also accept 0, which still yields a real
            // number, 3.
            std::vector<int> bags = {0};
            if (l.bag == custAdding::Bag::Plain)
                bags = {1, 2, 3};
            else if (l.bag == custAdding::Bag::Plus3)
                bags = {0, 1, 2, 3};
            for (int p : bags) {
                const std::string name = custAdding::pictureName(l, n, p);
                const auto names = l.frames ? frameNames(name, l.frames, l.digits) : std::vector{name};
                for (const auto& each : names)
                    if (!AssetsManager::hasTexture(each)) missing.insert(each);
            }
        }
    for (const heroAdd::Figure& f : heroAdd::figures()) {
        // A figure with a rate is a clip of four frames with four-digit numbers. With fps 0 the
        // picture field is already the full name.
        const auto names = f.fps ? frameNames(f.picture, 4, 4) : std::vector<std::string>{f.picture};
        for (const auto& each : names)
            if (!AssetsManager::hasTexture(each)) missing.insert(each);
    }
    // The streamed part runs only when the check fails, so begin() is not dereferenced on an empty
    // set.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << *missing.begin();
}

TEST(CustomerFigure, TheRecordOutlivesItsFiguresAndClipsKeepTheirFrames) {
    FloorTestKit kit;
    auto& h = kit.harness();
    auto a = std::make_shared<custAdding>("custLeftWalk", 3, 0, std::make_shared<DressCust>());
    auto b = std::make_shared<custAdding>("custLeftWalk", 3, 0);
    h.stage().addChild(a);
    h.stage().addChild(b);
    // The slot holds the record and the figure separately, which lets the figure be swapped while
    // the record stays. The static cast does no run-time check, so it relies on the figure having
    // been given a DressCust above.
    CustSlot<DressCust> slot{std::static_pointer_cast<DressCust>(a->rec), a};
    slot.rec->State = DressState::sitWait;
    // The record keeps its own pointer to the picture, so the picture survives the figure it was
    // added to.
    slot.rec->custTime = a->addChild(std::make_shared<items>("time_0003"));
    // A change of look: the old figure's frame list is dropped, a new figure shows the same record.
    AssetsManager::destroyAnimation(a->frameName);
    // Passing slot.rec makes the new figure share the record. Left out, the figure would start
    // with a fresh one and lose sitWait.
    auto next = std::make_shared<custAdding>("custSitHappy", 3, 0, slot.rec);
    a->removeFromParent(true);
    slot.figure = next;
    // The stage and the slot have already let go, so this drops the test's last reference to the
    // old figure. From here the record lives through slot.rec and next.
    a.reset();
    EXPECT_EQ(std::static_pointer_cast<DressCust>(next->rec)->State, DressState::sitWait);
    next->addChild(slot.rec->custTime);  // the record's pictures can go on the new figure
    EXPECT_EQ(slot.rec->custTime->parent(), next.get());
    // Time must pass after the frame list was dropped, to show that b, built from the same look,
    // still advances.
    h.stepFrames(6);
    EXPECT_EQ(b->clip()->numFrames(), 4) << "the other figure still has its frames";
    EXPECT_GT(b->clip()->currentFrame(), 0);
    slot.clear();
    EXPECT_TRUE(slot.empty());
}

TEST(CustomerFigure, AnchoredAtTheFeetOnBothScreenClasses) {
    for (ScreenClass screen : {kDesignClass, kSmallClass}) {
        // Built inside the loop so that each screen class gets its own kit, and the first is gone
        // before the second starts.
        FloorTestKit kit(screen);
        auto fig = std::make_shared<custAdding>("custFrontIdle", 1, 0);
        const plat::Rect b = fig->bounds(fig.get());
        // With a width of 0 the horizontal pivot would be 0 either way and the check below would
        // prove nothing.
        ASSERT_GT(b.width, 0);
        fig->anchorFeet();
        EXPECT_EQ(fig->pivotX(), std::floor(b.width / 2)) << screen.name;
        // The feet sit 9 design units above the picture's bottom edge, scaled by screen height: 9
        // at a height of 320, and 18 at 640.
        EXPECT_FLOAT_EQ(fig->pivotY(), b.height - 9.0f * screen.height / 320) << screen.name;
    }
}
