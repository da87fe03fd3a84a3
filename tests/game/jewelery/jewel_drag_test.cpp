// Jewellery drag and drop: cancelled drags, touch ownership, separate sessions, replaced figures.
#include <gtest/gtest.h>

#include "AssetsManager.h"
#include "GameSceneJewelProbe.h"
#include "JewelPlayKit.h"
#include "jewelery/GameSceneJewel.h"
#include "objects/custMainjewel.h"
#include "objects/itemjewels.h"
#include "platform/app/Cursor.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "play/PlayHud.h"
#include "utils/GameVars.h"

namespace {

// Level 4 with the coffee maker, played until the first customer waits for her wish.
struct Floor {
    // The fixed seed 21 makes the same customer and wish come up on every run. Owning
    // jewelupItem28 puts the coffee maker on the floor.
    JewelPlayKit k{4, {"jewelupItem28"}, 21};
    std::shared_ptr<JewelCust> c;

    Floor() {
        k.startPlay();
        // A constructor cannot use ASSERT, which returns from the function. If the wait fails, c
        // may be null or not yet asking, so the tests check f.c before using it.
        EXPECT_TRUE(k.runUntil([&] { return k.customer(0) && k.customer(0)->State == JewelState::AskingOrder; }, 300));
        c = k.customer(0);
    }
    GameSceneJewel& s() { return *k.scene; }
    // A drop point near the bottom of the 800 x 480 stage, which the tests use as a place where no
    // customer is.
    plat::Point away() const { return {400, 460}; }
    // The cup's resting place is given in design units and converted the way the art is, so the
    // comparison holds at the loaded size.
    plat::Point cupHome() const {
        return {static_cast<float>(AssetsManager::convertWidth(442)),
                static_cast<float>(AssetsManager::convertHeight(135))};
    }
    void toAskingPack() {
        k.handWish(*c);
        ASSERT_TRUE(k.runUntil([&] { return c->State == JewelState::AskingPack; }, 150));
    }
    // This works whether or not she has asked for packing: the box takes a piece while she is
    // still at AskingOrder, as the reset test below does.
    void wishInBox() {
        k.packWish(*c);
        ASSERT_EQ(s().injewelBox(), c->jewelname.get());
    }
    // The cup exists only after the maker is tapped, and it is there at once, without a frame.
    void cupOut() {
        k.tap(*inside(s()).coffeeMaker());
        ASSERT_TRUE(inside(s()).cup());
    }
};

// The order of the values matters: caseName and the table of expected states index their arrays by
// them, so a new value needs an entry at the same position there.
enum class Thing { Piece, Cup, Box };
enum class Cancel { BackKey, FocusLoss, TouchCancelled };

struct CancelCase {
    Thing thing;
    Cancel how;
};

// "PieceByBackKey", "CupByFocusLoss", ...: the test's name and its printed parameter.
std::string caseName(const CancelCase& c) {
    static const char* const things[] = {"Piece", "Cup", "Box"};
    static const char* const ways[] = {"BackKey", "FocusLoss", "TouchCancelled"};
    return std::string(things[static_cast<int>(c.thing)]) + "By" + ways[static_cast<int>(c.how)];
}
// GoogleTest finds this by the namespace of its argument, so it has to stay beside CancelCase.
void PrintTo(const CancelCase& c, std::ostream* os) { *os << caseName(c); }

class JewelDragCancel : public ::testing::TestWithParam<CancelCase> {};

}  // namespace

// Each case holds a thing over a customer who would take it, cuts the drag short, checks that
// everything is back as before, and then gives the same thing properly.
TEST_P(JewelDragCancel, EndsAsNotTakenAndLeavesNothingStuck) {
    const CancelCase cc = GetParam();
    Floor f;
    ASSERT_TRUE(f.c);
    std::shared_ptr<plat::DisplayObject> grabbed;
    if (cc.thing == Thing::Piece) grabbed = f.c->jewelname;
    if (cc.thing == Thing::Cup) {
        f.cupOut();
        grabbed = inside(f.s()).cup();
    }
    if (cc.thing == Thing::Box) {
        f.toAskingPack();
        f.wishInBox();
        grabbed = inside(f.s()).jewelBox();
    }
    // Read after the set-up, since the box case has already brought her to AskingPack while the
    // other two leave her at AskingOrder.
    const JewelState state = f.c->State;
    const plat::Point over = f.k.zoneOf(*f.c);
    f.k.begin(*grabbed);
    f.k.moveTo(over);
    // Without a live drag at this point the cancel would have nothing to end, and the checks below
    // would pass for no reason.
    ASSERT_TRUE(f.s().anyDrag());
    switch (cc.how) {
    case Cancel::BackKey:
        f.s().tryExit();
        ASSERT_TRUE(f.s().boxIsOpen());
        f.k.end(over);  // released under the box: ignored
        f.k.tap(*f.k.boxButton("jewelno_0001"));
        break;
    // The focus goes and returns while the finger is still down, so the release that follows must
    // find no drag to finish.
    case Cancel::FocusLoss:
        f.k.h.setFocus(false);
        f.k.h.setFocus(true);
        f.k.end(over);
        break;
    case Cancel::TouchCancelled: f.k.h.touch(0, plat::TouchPhase::Cancelled, over.x, over.y); break;
    }
    EXPECT_FALSE(f.s().anyDrag());
    ASSERT_FALSE(inside(f.s()).Paused());
    // Runs one frame so that a drop wrongly taken would have time to show in her state.
    f.k.frame();
    EXPECT_EQ(f.c->State, state) << "the drop was not given";
    switch (cc.thing) {
    case Thing::Piece:
        EXPECT_TRUE(f.c->jewelname->visible());
        EXPECT_TRUE(f.c->jewelname->draggable);
        // xpos and ypos are the piece's home place, so this shows it went back and did not stay
        // where the finger was.
        EXPECT_FLOAT_EQ(f.c->jewelname->x(), f.c->jewelname->xpos);
        EXPECT_FLOAT_EQ(f.c->jewelname->y(), f.c->jewelname->ypos);
        break;
    case Thing::Cup:
        ASSERT_TRUE(inside(f.s()).cup());
        EXPECT_FLOAT_EQ(inside(f.s()).cup()->x(), f.cupHome().x);
        EXPECT_FLOAT_EQ(inside(f.s()).cup()->y(), f.cupHome().y);
        break;
    case Thing::Box:
        EXPECT_TRUE(inside(f.s()).jewelBox()->visible());
        EXPECT_FLOAT_EQ(inside(f.s()).jewelBox()->x(), static_cast<float>(AssetsManager::convertWidth(-10)));
        // Cancelling a box drag keeps the contents: the piece is still packed, the reset button is
        // still there, and the picture that followed the finger is gone.
        EXPECT_EQ(f.s().injewelBox(), f.c->jewelname.get());
        EXPECT_TRUE(f.c->jewelname->visible());
        EXPECT_TRUE(inside(f.s()).resetBtn());
        EXPECT_FALSE(inside(f.s()).boxDragPicture());
        break;
    }
    // Nothing is left unfinished: the HUD works and the thing can be dragged and given again.
    f.k.tap(*inside(f.s()).hud()->pause);
    EXPECT_TRUE(f.s().boxIsOpen());
    f.k.tap(*f.k.boxButton("jewelcontinue_0001"));
    ASSERT_FALSE(inside(f.s()).Paused());
    // Uses the object grabbed at the start, so the cancel must have kept that same cup, piece or
    // box in play and not put a new one in its place.
    f.k.drag(*grabbed, f.k.zoneOf(*f.c));
    f.k.frame();
    // Indexed by Thing: a piece is tried on, a cup is drunk and a box makes her happy. For
    // Thing::Box the index is 2, which gives happyMood.
    const JewelState given[] = {JewelState::TryJewel, JewelState::cofeeDrinking, JewelState::happyMood};
    EXPECT_EQ(f.c->State, given[static_cast<int>(cc.thing)]);
}

// All nine pairs of thing and cancel are written out by hand, so a new value in either enum is not
// tested until its pairs are added.
INSTANTIATE_TEST_SUITE_P(Ways, JewelDragCancel,
                         ::testing::Values(CancelCase{.thing = Thing::Piece, .how = Cancel::BackKey},
                                           CancelCase{.thing = Thing::Piece, .how = Cancel::FocusLoss},
                                           CancelCase{.thing = Thing::Piece, .how = Cancel::TouchCancelled},
                                           CancelCase{.thing = Thing::Cup, .how = Cancel::BackKey},
                                           CancelCase{.thing = Thing::Cup, .how = Cancel::FocusLoss},
                                           CancelCase{.thing = Thing::Cup, .how = Cancel::TouchCancelled},
                                           CancelCase{.thing = Thing::Box, .how = Cancel::BackKey},
                                           CancelCase{.thing = Thing::Box, .how = Cancel::FocusLoss},
                                           CancelCase{.thing = Thing::Box, .how = Cancel::TouchCancelled}),
                         [](const auto& info) { return caseName(info.param); });

TEST(JewelDrag, ADragBelongsToTheTouchThatBeganIt) {
    Floor f;
    ASSERT_TRUE(f.c);
    itemjewels& wish = *f.c->jewelname;
    itemjewels* other = nullptr;
    // Any piece but the wish will do, since the second finger is expected to get nothing.
    for (auto& p : inside(f.s()).ornamentsArr())
        if (p.get() != &wish) other = p.get();
    f.k.begin(wish, 0);
    f.k.begin(*other, 1);
    EXPECT_EQ(f.s().draggedPiece(), &wish) << "a second finger picks up nothing";
    // Read after the drag began, so the comparison shows just what the second finger's move and
    // release did.
    const float x = wish.x();
    f.k.moveTo(f.k.zoneOf(*f.c), 1);
    f.k.end(f.k.zoneOf(*f.c), 1);
    EXPECT_FLOAT_EQ(wish.x(), x) << "another finger neither moves nor ends the drag";
    EXPECT_EQ(f.s().draggedPiece(), &wish);
    EXPECT_TRUE(other->visible());
    // The first finger then finishes the job, which proves that its drag was still alive and not
    // merely frozen.
    f.k.moveTo(f.k.zoneOf(*f.c), 0);
    f.k.end(f.k.zoneOf(*f.c), 0);
    f.k.frame();
    EXPECT_EQ(f.c->State, JewelState::TryJewel);
}

// Two drags run at once, each with its own idea of whom it is over. If they shared it, letting go
// of the box far away would still hand it to the customer under the cup.
TEST(JewelDrag, TheCupOverACustomerDoesNotHandHerTheBox) {
    Floor f;
    ASSERT_TRUE(f.c);
    f.toAskingPack();
    f.wishInBox();
    f.cupOut();
    f.k.begin(*inside(f.s()).cup(), 1);
    f.k.moveTo(f.k.zoneOf(*f.c), 1);  // the cup's session hits her
    f.k.begin(*inside(f.s()).jewelBox(), 0);
    f.k.moveTo(f.away(), 0);
    f.k.end(f.away(), 0);  // the box's session never did
    f.k.frame();
    EXPECT_EQ(f.c->State, JewelState::AskingPack);
    EXPECT_EQ(f.s().injewelBox(), f.c->jewelname.get());
    // The cup is let go clear of her as well, so neither drag changes her state.
    f.k.moveTo(f.away(), 1);
    f.k.end(f.away(), 1);
    EXPECT_EQ(f.c->State, JewelState::AskingPack);
    // The box was only refused a wrong drop, so it still holds the wish and a proper drop is
    // taken.
    f.k.handBox(*f.c);
    f.k.frame();
    EXPECT_EQ(f.c->State, JewelState::happyMood);
    EXPECT_EQ(f.s().injewelBox(), nullptr);
    EXPECT_TRUE(f.c->jewelname->visible()) << "the boxed piece is back on show";
}

// The cup is already over her when her mood changes and her figure is swapped. The drop must be
// judged by her state at release, not by the hit noted earlier.
TEST(JewelDrag, ACustomerWhoseFigureWasReplacedNeverTakesTheDrop) {
    Floor f;
    ASSERT_TRUE(f.c);
    f.cupOut();
    f.k.begin(*inside(f.s()).cup());
    f.k.moveTo(f.k.zoneOf(*f.c));
    // One short of the limit, so the single frame below is enough to make her angry.
    f.c->times = custMainjewel::kPatience - 1;  // her patience runs out while the cup is over her
    f.k.frame();
    ASSERT_EQ(f.c->State, JewelState::sitWithAngry);
    f.k.end(f.k.zoneOf(*f.c));
    EXPECT_EQ(f.c->State, JewelState::sitWithAngry);
    ASSERT_TRUE(inside(f.s()).cup());
    // A refused cup goes back to its place and is not used up.
    EXPECT_FLOAT_EQ(inside(f.s()).cup()->x(), f.cupHome().x);
}

TEST(JewelDrag, BoxResetAndCashPileRules) {
    Floor f;
    ASSERT_TRUE(f.c);
    // The empty box cannot be picked up.
    f.k.begin(*inside(f.s()).jewelBox());
    EXPECT_FALSE(f.s().boxDragged());
    // Lifts the finger, so touch 0 is free for the drags that follow.
    f.k.end(JewelPlayKit::middleOf(*inside(f.s()).jewelBox()));
    // A second piece sends the first one home; reset empties the box.
    f.wishInBox();
    itemjewels* second = nullptr;
    // The piece must be on show as well as different from the wish, because a hidden one could not
    // be picked up.
    for (auto& p : inside(f.s()).ornamentsArr())
        if (p != f.c->jewelname && p->visible()) second = p.get();
    f.k.drag(*second, JewelPlayKit::middleOf(*inside(f.s()).jewelBox()));
    EXPECT_EQ(f.s().injewelBox(), second);
    EXPECT_TRUE(f.c->jewelname->draggable);
    EXPECT_FLOAT_EQ(f.c->jewelname->x(), f.c->jewelname->xpos);
    f.k.tap(*inside(f.s()).resetBtn());
    EXPECT_EQ(f.s().injewelBox(), nullptr);
    // The reset button goes together with the box's contents.
    EXPECT_FALSE(inside(f.s()).resetBtn());
    EXPECT_TRUE(second->draggable);
    // A hidden pile credits nothing; a shown one once.
    inside(f.s()).setPileCash(3, 40);
    f.k.tapCashPile(3);
    EXPECT_EQ(inside(f.s()).scored(), 0);
    // Piles are numbered from 1 and the array from 0, so pile 3 is at index 2.
    inside(f.s()).cashArr()[2]->setVisible(true);
    f.k.tapCashPile(3);
    f.k.tapCashPile(3);
    // Three taps in all: the one on the hidden pile and the second on the shown one add nothing,
    // so the total is 40 and not 80.
    EXPECT_EQ(inside(f.s()).scored(), 40);
    EXPECT_EQ(GameVars::cash, 40);
    // Collecting the pile also gives seat 3 back, at the end of the list of seats.
    EXPECT_EQ(inside(f.s()).customer()->seatArr.back(), 3);
}

// A desktop pointer shows the hand over what can be tapped or taken: the cash piles, the coffee
// maker, the cup and every piece but the necklaces; the arrow everywhere else.
TEST(JewelFloor, HandCursorOverWhatCanBeTappedOrTaken) {
    Floor f;
    GameSceneJewel& s = f.s();
    // Piles are hidden until there is cash on them, so they are shown by hand to give the pointer
    // something to find.
    for (const auto& pile : inside(s).cashArr()) pile->setVisible(true);
    f.cupOut();
    f.k.frame();
    struct Case {
        std::string what;
        const plat::DisplayObject* over;
        bool hand;
    };
    std::vector<Case> cases = {
        {.what = "coffee maker", .over = inside(s).coffeeMaker().get(), .hand = true},
        {.what = "cup", .over = inside(s).cup().get(), .hand = true},
        {.what = "jewel box", .over = inside(s).jewelBox().get(), .hand = false},
        {.what = "hud bar", .over = inside(s).hudBar().get(), .hand = false},
        {.what = "chair", .over = inside(s).chairs().front().get(), .hand = false},
    };
    for (std::size_t n = 0; n < inside(s).cashArr().size(); ++n)
        cases.push_back({"cash pile " + std::to_string(n + 1), inside(s).cashArr()[n].get(), true});
    // Hidden pieces are left out, since a pointer there would meet whatever lies behind. An
    // itemCount of 1 marks a necklace, which expects the arrow.
    for (const auto& piece : inside(s).ornamentsArr())
        if (piece->visible())
            cases.push_back({piece->stringName + std::to_string(piece->numCount), piece.get(), piece->itemCount != 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The shape answers for whatever is topmost at this point, so the middle of each object
        // must not be covered by another.
        const plat::Point p = JewelPlayKit::middleOf(*c.over);
        f.k.h.touch(0, plat::TouchPhase::Hover, p.x, p.y);
        EXPECT_EQ(plat::Cursor::shown(), c.hand ? plat::Cursor::Shape::Hand : plat::Cursor::Shape::Arrow);
    }
    // A pile collected from under a still pointer gives the arrow back at the next frame.
    const plat::Point p = JewelPlayKit::middleOf(*inside(s).cashArr()[4]);
    f.k.h.touch(0, plat::TouchPhase::Hover, p.x, p.y);
    ASSERT_EQ(plat::Cursor::shown(), plat::Cursor::Shape::Hand);
    // No pointer event follows the hiding, so only the frame itself can bring the arrow back.
    inside(s).cashArr()[4]->setVisible(false);
    f.k.h.stepFrames(1);
    EXPECT_EQ(plat::Cursor::shown(), plat::Cursor::Shape::Arrow);
}
