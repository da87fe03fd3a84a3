// The customer state tables of both shops: one text per state, and the hand-overs each state takes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "objects/CustSteps.h"
#include "objects/DressCust.h"
#include "objects/JewelCust.h"
#include "objects/custMainjewel.h"

namespace {

// The helper walks one shop's states and checks that state and text map to each other one to one;
// the tests below it run it for both enums. The hand-over tests then give the events to a fresh
// customer in each state and compare with a short table of accepted pairs, so a refused event is
// checked as closely as an accepted one. The loops cast running integers to states, which needs
// enumerators without gaps, starting at None with 0.
template <class State, class Named>
void expectOneTextPerState(State last, Named named) {
    std::set<std::string> seen;
    EXPECT_EQ(stateName(State::None), "");
    for (int i = 1; i <= static_cast<int>(last); ++i) {
        const State s = static_cast<State>(i);
        const std::string text(stateName(s));
        EXPECT_FALSE(text.empty()) << i;
        // insert reports false when the text is already in the set, which is how two states
        // sharing a text are caught.
        EXPECT_TRUE(seen.insert(text).second) << text << " names two states";
        // The way back from text to state must return the same state, so a text added on one side
        // only fails here.
        EXPECT_EQ(named(text), s) << text;
    }
    EXPECT_FALSE(named("")) << "the empty text names no state";
    EXPECT_FALSE(named("happygoing")) << "texts are matched exactly";
}

}  // namespace

TEST(CustStateTables, EveryStateHasItsOwnText) {
    // Going is passed as the last state and ends the walk, so it has to stay the last enumerator
    // for the others to be covered.
    expectOneTextPerState(DressState::Going, stateNamed<DressState>);
    expectOneTextPerState(JewelState::Going, stateNamed<JewelState>);
    // Failure messages name the state.
    EXPECT_EQ(testing::PrintToString(DressState::AskCashCounter), "AskCashCounter");
    EXPECT_EQ(testing::PrintToString(JewelState::cofeeDrinking), "cofeeDrinking");
}

// Each hand-over of the assistant is taken in one state only; in every other state it changes nothing.
TEST(CustStateTables, DressHandOvers) {
    struct Case {
        DressEvent event;
        DressState from;
        DressState to;
    };
    const Case cases[] = {
        {.event = DressEvent::OrderTaken, .from = DressState::sitWait, .to = DressState::GoingToOrder},
        {.event = DressEvent::LedToDress, .from = DressState::Ordered, .to = DressState::GoingtoWalk},
        {.event = DressEvent::LedToRoom, .from = DressState::AskDressingRoom, .to = DressState::GoingtoDressCounter},
        {.event = DressEvent::LedToCounter, .from = DressState::AskCashCounter, .to = DressState::GoingtoCashCounter},
        {.event = DressEvent::DressBrought, .from = DressState::AskingNextDress, .to = DressState::gotDress},
        {.event = DressEvent::BagHanded, .from = DressState::AskingPack, .to = DressState::GoingWithPacket},
    };
    for (const Case& c : cases)
        for (int i = 0; i <= static_cast<int>(DressState::Going); ++i) {
            const DressState from = static_cast<DressState>(i);
            // A new customer for each pair keeps an accepted event from leaking its state into the
            // next check.
            DressCust cust;
            cust.State = from;
            const bool takes = from == c.from;
            SCOPED_TRACE(testing::PrintToString(from) + " given the hand-over to " + testing::PrintToString(c.to));
            // raise answers whether the event was taken. OrderTaken gives true in sitWait and
            // moves her to GoingToOrder; in Ordered it gives false and she stays Ordered.
            EXPECT_EQ(CustSteps::raise(cust, c.event), takes);
            EXPECT_EQ(cust.State, takes ? c.to : from);
        }
}

// The piece is taken while she asks for one, the box while she asks for it, the coffee in both
// waits; the coffee remembers the wait to return to.
TEST(CustStateTables, JewelHandOvers) {
    struct Case {
        JewelEvent event;
        JewelState from;
        JewelState to;
    };
    // Coffee has two rows because it is accepted in two states; the piece and the box have one
    // each. A pair without a row must be refused.
    const Case cases[] = {
        {.event = JewelEvent::PieceGiven, .from = JewelState::AskingOrder, .to = JewelState::gotJewel},
        {.event = JewelEvent::BoxGiven, .from = JewelState::AskingPack, .to = JewelState::gotJewelPack},
        {.event = JewelEvent::CoffeeGiven, .from = JewelState::AskingOrder, .to = JewelState::giveCoffee},
        {.event = JewelEvent::CoffeeGiven, .from = JewelState::AskingPack, .to = JewelState::giveCoffee},
    };
    for (int i = 0; i <= static_cast<int>(JewelState::Going); ++i) {
        const JewelState from = static_cast<JewelState>(i);
        for (JewelEvent e : {JewelEvent::PieceGiven, JewelEvent::BoxGiven, JewelEvent::CoffeeGiven}) {
            // A null hit means no row accepts this pair, and the three expectations below then ask
            // for false, an unchanged state and no remembered wait.
            const Case* hit = nullptr;
            for (const Case& c : cases)
                if (c.event == e && from == c.from) hit = &c;
            SCOPED_TRACE(testing::PrintToString(from) + " given event " + std::to_string(static_cast<int>(e)));
            JewelCust cust;
            cust.State = from;
            EXPECT_EQ(custMainjewel::raise(cust, e), hit != nullptr);
            EXPECT_EQ(cust.State, hit ? hit->to : from);
            // Coffee given in AskingPack leaves State at giveCoffee and readingState at
            // AskingPack. The piece and the box, or a refused coffee, leave readingState at None.
            EXPECT_EQ(cust.readingState, e == JewelEvent::CoffeeGiven && hit ? from : JewelState::None);
        }
    }
}
