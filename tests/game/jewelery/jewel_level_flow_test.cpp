// The jewellery level from start to end: the guided first level, served levels, a failed level, saves.
#include <gtest/gtest.h>

#include "AssetsManager.h"
#include "GameSceneJewelProbe.h"
#include "JewelPlayKit.h"
#include "jewelery/GameSceneJewel.h"
#include "objects/custMainjewel.h"
#include "objects/itemjewels.h"
#include "objects/items.h"
#include "platform/ads/AdClient.h"
#include "platform/ads/AdScript.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "play/PlayHud.h"
#include "support/MemorySecureStore.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

namespace {

// The flags are numbered from 1 up to and including kJewelUpItems, so the first is "jewelupItem1"
// and there is no "jewelupItem0".
std::vector<std::string> allFlags() {
    std::vector<std::string> f;
    for (int i = 1; i <= GameVars::kJewelUpItems; ++i) f.push_back("jewelupItem" + std::to_string(i));
    return f;
}

// Plays the level with the serving player until it raises a command.
bool serveToEnd(JewelPlayKit& k, int limit) {
    // A serving step can raise the command by itself, for instance by collecting the last cash.
    // The frame is then left out, so the scene is not run on past its end before the test looks at
    // it. When the limit is used up without a command the result is false.
    for (int i = 0; i < limit && k.commands.empty(); ++i) {
        k.serveStep();
        if (k.commands.empty()) k.frame();
    }
    return !k.commands.empty();
}

}  // namespace

TEST(JewelLevelFlow, GuidedFirstLevelPassesAtTheFirstCashCollection) {
    JewelPlayKit k(1, {}, 7, 120, 1);
    EXPECT_EQ(GameVars::jewelscore, 0);  // a first play starts the jewellery money from 0
    EXPECT_EQ(k.saved("jewelscore"), "0");
    // The arrow exists from the start but stays hidden until the first customer asks for her
    // piece.
    ASSERT_TRUE(inside(k.scene).arrow());
    EXPECT_FALSE(inside(k.scene).arrow()->visible());
    k.startPlay();
    ASSERT_FALSE(inside(k.scene).Paused());
    ASSERT_TRUE(k.runUntil([&] { return k.customer(0) && k.customer(0)->State == JewelState::AskingOrder; }, 400));
    auto c = k.customer(0);
    EXPECT_TRUE(inside(k.scene).arrow()->visible());
    // The guide's piece and her wish must be the same object, because the arrow and the pick-up
    // rule below both depend on it.
    ASSERT_EQ(inside(k.scene).forlevel1jewel(), c->jewelname);

    // Only her wish can be picked up.
    for (auto& p : inside(k.scene).ornamentsArr())
        if (p != c->jewelname) {
            // One other piece stands for the rest, so the loop stops after the first. The touch is
            // ended before leaving, otherwise the drags that follow would begin with a finger
            // still down.
            k.begin(*p);
            EXPECT_EQ(k.scene->draggedPiece(), nullptr);
            k.end(JewelPlayKit::middleOf(*p));
            break;
        }
    // Before she waits for the box, a piece released over the box goes home.
    k.packWish(*c);
    // The box stays empty and the piece is visible again, so an early drop changes nothing and the
    // same piece can still be handed to her.
    EXPECT_EQ(k.scene->injewelBox(), nullptr);
    EXPECT_TRUE(c->jewelname->visible());

    // The clock runs out without effect: no anger, no end.
    k.frames(400);
    // Level 1 has 10 seconds on its clock, and the 400 frames above are meant to outlast them. Her
    // state, her timeNum and the empty command list together show that neither her patience nor
    // the level's end was touched.
    EXPECT_EQ(c->State, JewelState::AskingOrder);
    EXPECT_EQ(c->timeNum, 1);
    EXPECT_TRUE(k.commands.empty());

    k.handWish(*c);
    k.frame();
    EXPECT_EQ(c->State, JewelState::TryJewel);
    ASSERT_TRUE(k.runUntil([&] { return c->State == JewelState::AskingPack; }, 120));
    k.packWish(*c);
    // The drop that was refused earlier is accepted now, because she has reached AskingPack. The
    // state decides, not the place of the drop.
    ASSERT_EQ(k.scene->injewelBox(), c->jewelname.get());
    ASSERT_TRUE(inside(k.scene).resetBtn());
    k.handBox(*c);
    k.frame();
    EXPECT_EQ(c->State, JewelState::happyMood);
    // The seat is noted now because the pile, its price and the tap below are looked up by seat
    // while she goes on her way.
    const int seat = c->seatNum;
    ASSERT_TRUE(k.runUntil([&] { return inside(k.scene).cashArr()[seat - 1]->visible(); }, 40));
    EXPECT_TRUE(inside(k.scene).arrow()->visible());
    const double price = inside(k.scene).cashScore()[seat - 1];
    EXPECT_EQ(price, custMainjewel::price(c->jeweltype, c->jewelname->numCount, 1, 1));
    k.frames(5);
    EXPECT_EQ(k.customers().size(), 1u) << "only one customer comes on the guided level";
    k.tapCashPile(seat);
    ASSERT_EQ(k.commands, std::vector<std::string>{"JewelLevelUp"});
    // jewelscore was set to 0 for a first play, yet the sum starts from 120. A pile of 30 would
    // give 150, not 30, because the play scene adds to the copy it took at the start.
    EXPECT_EQ(GameVars::jewelscore, 120 + price);  // the money copied at the start, plus the pile
    EXPECT_EQ(k.saved("jewellevels"), "2");
    EXPECT_EQ(k.saved("storejewellevel"), "2");
    // scores holds the earnings of this level alone, without the 120 brought in, while targetscore
    // is level 1's entry in the level table.
    EXPECT_EQ(GameVars::scores, price);
    EXPECT_EQ(GameVars::targetscore, 25);
}

// On the guided level a piece dropped anywhere but into the box sends the arrow to its home,
// whatever she is doing meanwhile.
TEST(JewelLevelFlow, GuidedArrowFollowsADroppedPieceHomeInAnyState) {
    // Each case names a state and the steps that bring her there from AskingOrder, where the loop
    // below has already put her.
    struct Case {
        JewelState state;
        void (*reach)(JewelPlayKit&, JewelCust&);
    };
    const Case cases[] = {
        {.state = JewelState::AskingOrder, .reach = [](JewelPlayKit&, JewelCust&) {}},
        {.state = JewelState::cofeeDrinking,
         .reach =
             [](JewelPlayKit& k, JewelCust& c) {
                 // The cup appears after the tap on the machine, so it is checked before it is
                 // handed over.
                 k.tap(*inside(k.scene).coffeeMaker());
                 ASSERT_TRUE(inside(k.scene).cup());
                 k.handCup(c);
                 k.frame();
             }},
        {.state = JewelState::AskingPack,
         .reach =
             [](JewelPlayKit& k, JewelCust& c) {
                 k.handWish(c);
                 k.runUntil([&] { return c.State == JewelState::AskingPack; }, 200);
             }},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.state);
        // A fresh kit per case keeps one case's state out of the next. The bought item is there
        // for the coffee case, which needs coffeeMaker() to exist; the other two cases make no use
        // of it.
        JewelPlayKit k(1, {"jewelupItem28"}, 7);
        k.startPlay();
        ASSERT_TRUE(k.runUntil([&] { return k.customer(0) && k.customer(0)->State == JewelState::AskingOrder; }, 400));
        auto c = k.customer(0);
        cs.reach(k, *c);
        // An ASSERT that fails inside reach leaves just that function, and the result of its
        // runUntil is not looked at. This check is what stops the case when the wanted state was
        // not reached.
        ASSERT_EQ(c->State, cs.state);
        itemjewels& piece = *inside(k.scene).forlevel1jewel();
        ASSERT_TRUE(piece.draggable);
        // The arrow is put away from its goal first. It may already point at the piece's home, and
        // then the checks below would pass without the drop having moved it.
        inside(k.scene).arrow()->setPosition(0, 0);
        // The point is given in design units and converted to the screen in use, as are the
        // offsets expected below.
        k.drag(piece, {static_cast<float>(AssetsManager::convertWidth(300)),
                       static_cast<float>(AssetsManager::convertHeight(30))});
        EXPECT_EQ(k.scene->draggedPiece(), nullptr);
        EXPECT_FLOAT_EQ(piece.x(), piece.xpos) << "the piece went home";
        // The arrow stands at the piece's home moved by 10 across and -13 down in design units,
        // not on the corner itself.
        EXPECT_FLOAT_EQ(inside(k.scene).arrow()->x(), piece.xpos + static_cast<float>(AssetsManager::convertWidth(10)));
        EXPECT_FLOAT_EQ(inside(k.scene).arrow()->y(),
                        piece.ypos + static_cast<float>(AssetsManager::convertHeight(-13)));
    }
}

TEST(JewelLevelFlow, ReplayingTheFirstLevelKeepsEarnedMoney) {
    // The last two arguments make the difference to the guided test: 120 with level 1 unlocked
    // started from 0, while 900 with level 6 unlocked is a replay and keeps the 900.
    JewelPlayKit k(1, {}, 3, 900, 6);
    EXPECT_EQ(GameVars::jewelscore, 900);
    EXPECT_EQ(k.saved("jewelscore"), "900");
}

// The last two fields are texts because they are compared with what the store holds. resume is the
// level to play next and unlocked the highest open one; they part when an old level is replayed.
struct ServedCase {
    int level;
    int unlockedBefore;
    bool allBought;
    const char* command;
    const char* resume;
    const char* unlocked;
};

// "Level3Unlocked10", "Level7Unlocked7AllBought", ...: the test's name and its printed parameter.
std::string caseName(const ServedCase& c) {
    return "Level" + std::to_string(c.level) + "Unlocked" + std::to_string(c.unlockedBefore) +
           (c.allBought ? "AllBought" : "");
}
// GoogleTest finds this function by the type of its argument, so it must stay in the same
// namespace as ServedCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ServedCase& c, std::ostream* os) { *os << caseName(c); }

// The fixture holds nothing: the kit is built inside the test from the parameter.
class JewelServedLevel : public ::testing::TestWithParam<ServedCase> {};

TEST_P(JewelServedLevel, ReachesItsTargetAndSavesBeforeTheCommand) {
    const ServedCase& sc = GetParam();
    JewelPlayKit k(sc.level, sc.allBought ? allFlags() : std::vector<std::string>{}, 11, 50, sc.unlockedBefore);
    k.startPlay();
    // 30 * 200 gives 6000 steps, a bound that turns a level that does not end into a failure
    // instead of a hang.
    ASSERT_TRUE(serveToEnd(k, 30 * 200));
    EXPECT_EQ(k.commands, std::vector<std::string>{sc.command});
    EXPECT_GE(inside(k.scene).scored(), inside(k.scene).targetScore());
    EXPECT_EQ(k.saved("jewellevels"), sc.resume);
    EXPECT_EQ(k.saved("storejewellevel"), sc.unlocked);
    // The expected number goes through numberText so that it has the form of the saved text.
    // Starting with 50 and earning 120 must give "170".
    EXPECT_EQ(k.saved("jewelscore"), Settings::numberText(50 + inside(k.scene).scored()));
    EXPECT_EQ(GameVars::scores, inside(k.scene).scored());
}

// Level 3 with 10 unlocked shows that a replay moves the resume level to 4 but leaves the unlocked
// level at 10. Level 25 has no next level: it raises the game-won command, resumes at 1 and keeps
// 25 unlocked. The other rows open the level after the one played.
INSTANTIATE_TEST_SUITE_P(Levels, JewelServedLevel,
                         ::testing::Values(ServedCase{.level = 2,
                                                      .unlockedBefore = 2,
                                                      .allBought = false,
                                                      .command = "JewelLevelUp",
                                                      .resume = "3",
                                                      .unlocked = "3"},
                                           ServedCase{.level = 3,
                                                      .unlockedBefore = 10,
                                                      .allBought = false,
                                                      .command = "JewelLevelUp",
                                                      .resume = "4",
                                                      .unlocked = "10"},
                                           ServedCase{.level = 7,
                                                      .unlockedBefore = 7,
                                                      .allBought = true,
                                                      .command = "JewelLevelUp",
                                                      .resume = "8",
                                                      .unlocked = "8"},
                                           ServedCase{.level = 16,
                                                      .unlockedBefore = 16,
                                                      .allBought = true,
                                                      .command = "JewelLevelUp",
                                                      .resume = "17",
                                                      .unlocked = "17"},
                                           ServedCase{.level = 25,
                                                      .unlockedBefore = 25,
                                                      .allBought = true,
                                                      .command = "JewelGameWon",
                                                      .resume = "1",
                                                      .unlocked = "25"}),
                         [](const auto& info) { return caseName(info.param); });

TEST(JewelLevelFlow, NoActionsFailTheLevelWithoutSaving) {
    JewelPlayKit k(3, {}, 5, 70, 10);
    k.startPlay();
    // The saved money is read before the level runs, so the later comparison shows that failing
    // wrote no other amount.
    const std::string before = k.saved("jewelscore");
    ASSERT_TRUE(k.runUntilCommand(30 * 120));
    EXPECT_EQ(k.commands, std::vector<std::string>{"JewelGameOver"});
    EXPECT_EQ(GameVars::jewelscore, 70);
    EXPECT_EQ(GameVars::scores, 0);
    // The target is handed on even when nothing was earned, 200 for level 3, because the game-over
    // screen shows earnings against target.
    EXPECT_EQ(GameVars::targetscore, 200);
    EXPECT_EQ(k.saved("jewelscore"), before);
    EXPECT_EQ(k.saved("storejewellevel"), "10");
    EXPECT_FALSE(k.customers().size());
    k.frames(3);  // the ended scene does nothing more
    EXPECT_EQ(k.commands.size(), 1u);
}

TEST(JewelLevelFlow, ShowcaseHoldsTheBoughtStockInItsPlaces) {
    struct Case {
        std::vector<std::string> owned = {};
        std::size_t pieces;
        bool coffee;
    };
    // 20 pieces are there without any purchase and 43 with everything bought. One bought item adds
    // one piece, 21, and brings no coffee machine.
    const Case cases[] = {{.pieces = 20, .coffee = false},
                          {.owned = allFlags(), .pieces = 43, .coffee = true},
                          {.owned = {"jewelupItem20"}, .pieces = 21, .coffee = false}};
    for (const Case& c : cases) {
        JewelPlayKit k(4, c.owned);
        EXPECT_EQ(inside(k.scene).ornamentsArr().size(), c.pieces);
        EXPECT_EQ(inside(k.scene).coffeeMaker() != nullptr, c.coffee);
        // Just the case with a single purchase has a place to check, so the size of owned selects
        // it. The place is in design units, converted like the scene's own.
        if (c.owned.size() == 1) {
            auto nine = k.scene->pieceOf(1, 9);
            ASSERT_TRUE(nine);
            EXPECT_FLOAT_EQ(nine->xpos, static_cast<float>(AssetsManager::convertWidth(110)));
            EXPECT_FLOAT_EQ(nine->ypos, static_cast<float>(AssetsManager::convertHeight(215)));
        }
    }
}

TEST(JewelLevelFlow, BoxesAndTheBackKey) {
    JewelPlayKit k(5, {}, 8, 30, 5);
    k.scene->tryExit();  // the start box open: as OK
    ASSERT_FALSE(inside(k.scene).Paused());
    ASSERT_FALSE(k.scene->boxIsOpen());
    ASSERT_TRUE(k.runUntil([&] { return k.customer(0) && k.customer(0)->State == JewelState::AskingOrder; }, 400));
    auto c = k.customer(0);

    // No HUD button works while something is dragged.
    k.begin(*c->jewelname, 2);
    // The drag has to be under way, or the tap on Pause would prove nothing. Passing 2 to both
    // begin and end keeps it open around that tap.
    ASSERT_EQ(k.scene->draggedPiece(), c->jewelname.get());
    k.tap(*inside(k.scene).hud()->pause);
    EXPECT_FALSE(k.scene->boxIsOpen());
    // The drag is finished before Help is tapped, since an open one would block that button as
    // well.
    k.end(JewelPlayKit::middleOf(*c->jewelname), 2);

    // Help, its Back, then the back key opens the exit box; there the back key does nothing.
    k.tap(*inside(k.scene).hud()->help);
    ASSERT_TRUE(k.scene->boxIsOpen());
    EXPECT_EQ(k.scene->openBoxKind(), PlayBox::Kind::Help);
    // times is her patience counter. It would grow within these 10 frames if the box did not pause
    // the scene.
    const int times = c->times;
    k.frames(10);
    EXPECT_EQ(c->times, times) << "patience holds while a box is open";
    ASSERT_TRUE(k.boxButton("jewelback_0001"));
    k.tap(*k.boxButton("jewelback_0001"));
    EXPECT_FALSE(inside(k.scene).Paused());
    k.scene->tryExit();
    EXPECT_EQ(k.scene->openBoxKind(), PlayBox::Kind::Exit);
    // A second back key neither closes the exit box nor stacks another one; the No button is the
    // way back into play here.
    k.scene->tryExit();
    EXPECT_EQ(k.scene->openBoxKind(), PlayBox::Kind::Exit);
    k.tap(*k.boxButton("jewelno_0001"));
    EXPECT_FALSE(inside(k.scene).Paused());

    // Pause, then its Menu leaves without saving.
    k.tap(*inside(k.scene).hud()->pause);
    EXPECT_EQ(k.scene->openBoxKind(), PlayBox::Kind::Pause);
    // The count is taken just before Menu is tapped, so an equal count afterwards means that
    // leaving wrote nothing.
    const auto commits = k.store->commitCount();
    k.tap(*k.boxButton("jewelmenu_0001"));
    EXPECT_EQ(k.commands, std::vector<std::string>{"JewelMenu"});
    EXPECT_EQ(k.store->commitCount(), commits);
    // The scene has left but still gets frames here; it must not raise a second command.
    k.frames(3);
    EXPECT_EQ(k.commands.size(), 1u);
}

TEST(JewelLevelFlow, AdvertWaitAfterAPassedLevel) {
    struct Case {
        const char* what;
        plat::AdScript script;
        bool reachable;
        int maxFrames;  // frames from the pass to the level-up
    };
    const Case cases[] = {
        {.what = "no network: at once", .script = {-1, -1, -1, false}, .reachable = false, .maxFrames = 0},
        {.what = "no advert comes: the wait gives up",
         .script = {-1, -1, -1, false},
         .reachable = true,
         .maxFrames = 600},
        {.what = "an advert shown and closed after 40 frames",
         .script = {5, 40, -1, false},
         .reachable = true,
         .maxFrames = 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The script belongs to the client class and not to one kit. It is set before the scene is
        // built and put back after the loop, so that it does not carry over into other tests.
        plat::AdClient::setScript(c.script);
        JewelPlayKit k(2, {}, 3);
        k.scene->setNetworkReachable(c.reachable);
        k.startPlay();
        // The level can end in two ways: with an advert wait, or with the command at once when the
        // network is unreachable. Watching for both keeps the loop from running on after the pass.
        for (int i = 0; i < 30 * 200 && !k.scene->advertWaiting() && k.commands.empty(); ++i) {
            k.serveStep();
            k.frame();
        }
        EXPECT_EQ(k.saved("jewellevels"), "3") << "saved before any wait";
        int frames = 0;
        // Frames are counted from the pass to the command. The bound of 2000 lies well above the
        // longest wait of 600, so a late command shows up as too large a count and not as an
        // endless loop.
        for (; frames < 2000 && k.commands.empty(); ++frames) k.h.stepFrames(1);
        EXPECT_EQ(k.commands, std::vector<std::string>{"JewelLevelUp"});
        EXPECT_LE(frames, c.maxFrames);
        // For the wait that gives up, an upper limit is not enough: giving up early would pass it.
        // The count must be exactly 600.
        if (c.maxFrames == 600) {
            EXPECT_EQ(frames, 600);
        }
        EXPECT_FALSE(k.scene->advertWaiting());
    }
    // An empty script is restored for the tests that run after this one in the same process.
    plat::AdClient::setScript({});
}

TEST(JewelLevelFlow, FullSeatsHoldArrivalsAndTimeUpStopsThem) {
    JewelPlayKit k(6, {}, 17);
    k.startPlay();
    // Five customers fill the five seats; their patience is held so they stay.
    ASSERT_TRUE(k.runUntil(
        [&] {
            // Patience is set back to 0 on each pass, before the seats are checked. Otherwise the
            // first customers could leave, free their seats again and the shop might not fill.
            for (const auto& c : k.customers()) c->times = 0;
            // seatArr lists the free seats, so an empty list means that all five are taken.
            return inside(k.scene).customer()->seatArr.empty();
        },
        30 * 60));
    const auto arrived = inside(k.scene).customer()->arrayCust.size();
    EXPECT_EQ(arrived, 5u);
    // The spawn clock is compared as well as the number of customers: it must stand still, not run
    // on and send someone in as soon as a seat is free.
    const int counted = inside(k.scene).customer()->custTimes;
    k.frames(300);
    EXPECT_EQ(inside(k.scene).customer()->arrayCust.size(), arrived);
    EXPECT_EQ(inside(k.scene).customer()->custTimes, counted) << "the spawn clock stands still";
    // Time up: no one else comes in, and the level waits for everyone to leave.
    k.scene->timesUp();
    // One step short of the limit, everyone gives up almost at once, so the test need not sit out
    // the full patience of five customers.
    for (const auto& c : k.customers()) c->times = custMainjewel::kPatience - 1;
    ASSERT_TRUE(k.runUntilCommand(30 * 30));
    EXPECT_EQ(k.commands, std::vector<std::string>{"JewelGameOver"});
    ASSERT_TRUE(inside(k.scene).customer()) << "a failed level keeps its customers' manager for the router";
    EXPECT_EQ(inside(k.scene).customer()->arrayCust.size(), arrived) << "no one came in after the time was up";
    EXPECT_TRUE(inside(k.scene).customer()->allLeft()) << "the level ended once everyone had left";
}
