// The dress floor's route table and the shared walking step, over the whole table on two screen classes.
#include <gtest/gtest.h>

#include <cmath>

#include "AssetsManager.h"
#include "FloorTestKit.h"
#include "objects/DressFloorLayout.h"
#include "objects/RouteTable.h"
#include "objects/RouteWalker.h"
#include "objects/tilenodes.h"
#include "objects/tiles.h"

namespace {

// The builder is handed the three lists and fills them later, so they must be declared before it
// and stay where they are. A copied Floor would share a builder still tied to the first Floor's
// lists.
struct Floor {
    std::vector<RouteTable::Row> rows;
    NodeList stands, nodes;
    std::shared_ptr<tilenodes> builder = std::make_shared<tilenodes>(rows, stands, nodes);
    Floor() {
        // The node lists are empty until this runs, so every findNode on them depends on it.
        builder->createDressNodes();
        rows = RouteTable::dressShop().rows();
    }
};

// Frames one leg takes with step s: each axis steps while at least s remains, and the leg ends in
// the first frame that leaves both axes within s.
int legFrames(double dx, double dy, double s) {
    // The leg stops with up to s still to go, hence the - 1. For 10 units at step 4 it is
    // ceil(1.5) = 2 frames, with 2 units left; for 8 units it is 1 frame, with 4 left. The 1e-9
    // keeps rounding noise on exact multiples from adding a frame.
    auto axis = [s](double d) { return static_cast<int>(std::ceil(std::fabs(d) / s - 1 - 1e-9)); };
    // Both axes move in the same frame, so the longer one decides. The 1 covers a leg of no
    // length, which still uses a frame.
    return std::max({1, axis(dx), axis(dy)});
}

// The parameters are the screen class and the walking step in design units.
class RouteWalk : public ::testing::TestWithParam<std::tuple<ScreenClass, int>> {};

}  // namespace

TEST(RouteTable, EveryCellEndsAtItsDestinationThroughKnownNodes) {
    FloorTestKit kit;
    Floor floor;
    const RouteTable& t = RouteTable::dressShop();
    ASSERT_EQ(t.size(), 27);
    ASSERT_EQ(floor.stands.size(), 6u);
    ASSERT_EQ(floor.nodes.size(), 64u);
    // Pins the order of the list: the T nodes come first and the D nodes start at index 27.
    EXPECT_EQ(floor.nodes[0].name, "T1");
    EXPECT_EQ(floor.nodes[20].name, "T21");
    EXPECT_EQ(floor.nodes[27].name, "D1");
    // Every node has its 10 x 10 marker, kept by the builder and never put on the floor.
    ASSERT_EQ(floor.builder->markers().size(), 70u);
    for (const auto& m : floor.builder->markers()) {
        EXPECT_EQ(m->parent(), nullptr);
        EXPECT_EQ(m->bounds(m.get()).width, 10);
    }
    for (int r = 0; r < 27; ++r)
        for (int c = 0; c < 27; ++c) {
            // Rows and columns count from 0 and stop names from 1, so column 0 is T1 and column 26
            // is T27.
            const std::string dest = "T" + std::to_string(c + 1);
            const auto names = RouteWalker::split(t.entry(r, c));
            // An ASSERT, because back() on an empty list is undefined.
            ASSERT_FALSE(names.empty()) << r << "," << c;
            EXPECT_EQ(names.back(), dest) << r << "," << c;
            for (const auto& n : names) EXPECT_NE(findNode(floor.nodes, n), nullptr) << n << " in " << t.entry(r, c);
            if (r == c) {
                EXPECT_EQ(t.entry(r, c), dest);
            }
        }
    // Ties the separate entry list to the table: each entry must be found in the cell its two
    // names point to.
    for (const RouteEntry& e : dressRouteEntries()) EXPECT_EQ(t.entry(t.indexOf(e.from), t.indexOf(e.to)), e.route);
    // Out of range is an empty cell, never a crash.
    EXPECT_EQ(t.entry(27, 0), "");
    // Row 27 above is one past the last, and this column is negative, so both ends of the range
    // are covered.
    EXPECT_EQ(t.entry(0, -1), "");
}

TEST(RouteTable, PrintedPropertiesOfTheDressFloor) {
    const RouteTable& t = RouteTable::dressShop();
    auto at = [&](const char* from, const char* to) { return t.entry(t.indexOf(from), t.indexOf(to)); };
    // From room 3 the way to the counter leaves through D3 but the way out through D4.
    EXPECT_EQ(RouteWalker::split(at("T8", "T20")).front(), "D3");
    EXPECT_EQ(RouteWalker::split(at("T8", "T21")).front(), "D4");
    // Every way into a seat starts at D22; every way out has D22 last, but the counter's.
    for (const char* seat : {"T22", "T23", "T24"}) {
        EXPECT_EQ(RouteWalker::split(at("T21", seat)).front(), "D22");
        const auto out = RouteWalker::split(at(seat, "T21"));
        // The last name is the destination T21 itself, so the node before it is the final one on
        // the way out.
        EXPECT_EQ(out[out.size() - 2], "D22");
    }
    EXPECT_EQ(at("T20", "T21"), "T21");
}

TEST_P(RouteWalk, EveryUsedEntryArrivesAtItsDestinationInTheExpectedFrames) {
    const auto [screen, designStep] = GetParam();
    FloorTestKit kit(screen);
    Floor floor;
    // The step is given in design units and has to be converted, because the node positions belong
    // to the current screen.
    const float s = static_cast<float>(AssetsManager::convertWidth(designStep));
    const bool exact = screen.width == 480;  // integral positions and steps: frame counts are exact
    std::vector<RouteEntry> used(dressRouteEntries().begin(), dressRouteEntries().end());
    const char* assistantStops[] = {"T1", "T2", "T4", "T5", "T9", "T11", "T13", "T15", "T18", "T25", "T26", "T27"};
    // Adds routes from a stop to itself, which must arrive in the first frame without passing a
    // node.
    for (const char* stop : assistantStops) used.push_back({stop, stop, stop});
    for (const RouteEntry& e : used) {
        const FloorNode* from = findNode(floor.nodes, e.from);
        const FloorNode* to = findNode(floor.nodes, e.to);
        ASSERT_TRUE(from && to);
        RouteWalker walker;
        EXPECT_EQ(walker.start(e.route, floor.nodes, e.to), RouteWalker::split(e.route).front());
        float x = from->x, y = from->y;
        int frames = 0;
        std::vector<std::string> passed;
        // Legs are summed from node to node, not over the whole distance, because the walker lands
        // exactly on each node before it starts the next leg.
        int expected = 0;
        FloorNode at = *from;
        for (const auto& name : RouteWalker::split(e.route)) {
            const FloorNode* n = findNode(floor.nodes, name);
            expected += legFrames(n->x - at.x, n->y - at.y, s);
            at = *n;
        }
        bool arrived = false;
        // The limit turns a walk that never arrives into a failed check instead of an endless
        // loop.
        while (!arrived && frames < 2000) {
            ++frames;
            const float px = x, py = y;
            const WalkStep st = walker.step(x, y, s, floor.nodes);
            // Frames that reach a node are left out, because the last move covers whatever remains
            // and may be shorter than s.
            if (!st.reachedWaypoint && !st.arrived) {
                // Between nodes every move is one step of s on an axis, vertical ones included.
                for (float d : {std::fabs(x - px), std::fabs(y - py)})
                    EXPECT_TRUE(d == 0 || std::fabs(d - s) < 1e-3) << e.from << "->" << e.to;
            }
            // nextName is the node now headed for, not the one just reached. The route D3:T8:T27
            // therefore records T8 and T27, which is why the first name is skipped in the
            // comparison below.
            if (st.reachedWaypoint) passed.push_back(st.nextName);
            arrived = st.arrived;
        }
        const auto names = RouteWalker::split(e.route);
        const std::vector<std::string> nextNames(names.begin() + 1, names.end());
        EXPECT_TRUE(arrived) << e.from << "->" << e.to;
        EXPECT_EQ(passed, nextNames) << e.from << "->" << e.to;
        // Compared for equality, not closeness: the walker must finish on the node's own
        // coordinates, or errors would build up over later walks.
        EXPECT_EQ(x, to->x) << e.from << "->" << e.to;
        EXPECT_EQ(y, to->y) << e.from << "->" << e.to;
        // On the other class positions and steps may be fractional, so rounding can shift a leg's
        // end. One frame of leeway is given for each leg.
        if (exact)
            EXPECT_EQ(frames, expected) << e.from << "->" << e.to << " " << e.route;
        else
            EXPECT_NEAR(frames, expected, static_cast<double>(names.size())) << e.from << "->" << e.to;
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, RouteWalk,
                         ::testing::Combine(::testing::Values(kDesignClass, kSmallClass), ::testing::Values(4, 3)),
                         [](const auto& info) {
                             // Builds names such as DesignStep4. GoogleTest needs them unique and
                             // without spaces or punctuation.
                             return std::string(std::get<0>(info.param).width == 480 ? "Design" : "Small") + "Step" +
                                    std::to_string(std::get<1>(info.param));
                         });

// A single unknown node makes the walker drop the whole entry: D4:D99:T11 takes the same 86 frames
// as plain T11 and passes no node, not even the known D4. If the destination is unknown as well,
// the walk ends in its first frame without moving.
TEST(RouteWalker, EdgeCasesOfTheWalk) {
    FloorTestKit kit;
    Floor floor;
    const float s = static_cast<float>(AssetsManager::convertWidth(4));
    const FloorNode t1 = *findNode(floor.nodes, "T1");
    struct Case {
        const char* what;
        std::string entry;
        FloorNode from;
        const char* to;
        // 0 means the frame count is not checked for that row.
        int frames;
        std::vector<std::string> waypoints;
    } cases[] = {
        {"own node arrives in the first frame", "T1", t1, "T1", 1, {}},
        {"a straight aisle", "T11", t1, "T11", 86, {}},
        {"passing a stopping node is no arrival",
         "D13:T1:D29:D26:T4",
         *findNode(floor.nodes, "T9"),
         "T4",
         0,
         {"T1", "D29", "D26", "T4"}},
        {"through the inside of room 3", "D18:D3:T8:T27", *findNode(floor.nodes, "T9"), "T27", 0, {"D3", "T8", "T27"}},
        {"an unknown node walks straight to the destination", "D4:D99:T11", t1, "T11", 86, {}},
        {"an empty entry walks straight to the destination", "", t1, "T11", 86, {}},
        {"nothing known at all: arrives where it stands", "X1:X2", t1, "X2", 1, {}},
    };
    for (const Case& c : cases) {
        RouteWalker w;
        w.start(c.entry, floor.nodes, c.to);
        float x = c.from.x, y = c.from.y;
        int frames = 0, arrivals = 0;
        std::vector<std::string> waypoints;
        // The increment also runs after the arriving step, so a walk that arrives on its first
        // step counts as 1 frame.
        for (; frames < 500 && arrivals == 0; ++frames) {
            const WalkStep st = w.step(x, y, s, floor.nodes);
            if (st.reachedWaypoint) waypoints.push_back(st.nextName);
            arrivals += st.arrived;
        }
        EXPECT_EQ(arrivals, 1) << c.what;
        if (c.frames) {
            EXPECT_EQ(frames, c.frames) << c.what;
        }
        EXPECT_EQ(waypoints, c.waypoints) << c.what;
        // An unknown destination such as X2 has no node to compare with, so that row checks
        // against the starting point instead.
        if (const FloorNode* to = findNode(floor.nodes, c.to)) {
            EXPECT_EQ(x, to->x) << c.what;
            EXPECT_EQ(y, to->y) << c.what;
        } else {
            EXPECT_EQ(x, c.from.x) << c.what;
        }
    }
}
