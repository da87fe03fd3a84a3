// Timelines of both shops on the real floors, frame by frame: the first customer's walk from the
// door to each seat and back, and the patience of a seated customer nobody serves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DressPlayKit.h"
#include "GameSceneJewelProbe.h"
#include "GameSceneProbe.h"
#include "JewelPlayKit.h"
#include "StateText.h"
#include "jewelery/GameSceneJewel.h"
#include "objects/CustMain.h"
#include "objects/custMainjewel.h"
#include "objects/items.h"
#include "scenes/GameScene.h"

namespace {

// One change seen on the first customer: a state, a patience icon, or "gone", at a played frame.
struct Mark {
    std::string what;
    int frame;
    bool operator==(const Mark&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Mark& m) { return os << m.what << "@" << m.frame; }

template <class Kit, class Manager>
std::vector<Mark> firstCustomerMarks(Kit& k, Manager& m, int limit) {
    std::vector<Mark> marks;
    std::string state, icon;
    for (int f = 1; f <= limit && state != "gone"; ++f) {
        k.frame();
        if (m.arrayCust.empty()) continue;
        const auto& s = m.arrayCust[0];
        const std::string now = s.empty() ? "gone" : text(s.rec->State);
        if (now != state) marks.push_back({now, f});
        state = now;
        const std::string shown = s.empty() || !s.rec->custTime ? "" : s.rec->custTime->key();
        if (shown != icon && !shown.empty()) marks.push_back({shown, f});
        icon = shown;
    }
    return marks;
}

// The icons "time_0001".."time_0007", one every 200 frames from `from`.
void addIcons(std::vector<Mark>& marks, int from) {
    for (int stage = 1; stage <= 7; ++stage)
        marks.push_back({"time_000" + std::to_string(stage), from + 200 * (stage - 1)});
}

struct SeatWalk {
    int seat;
    int seated;  // frame the customer sits (arrivals start 20 frames after the target box)
    int gone;    // frame the angry leaver reaches the door
};

}  // namespace

// Level 2: the door opens at frame 20; the walk to seat 3 is the shortest. Seated, the icons change
// every 200 frames; anger 1240 frames after sitting and up 10 frames later.
TEST(PlayTimelines, DressSeatsAndPatience) {
    const SeatWalk walks[] = {{1, 65, 1359}, {2, 51, 1331}, {3, 37, 1303}};
    for (const SeatWalk& w : walks) {
        SCOPED_TRACE("seat " + std::to_string(w.seat));
        DressPlayKit k(2);
        k.startPlay();
        inside(k.scene).customer()->seatArr = {w.seat};
        std::vector<Mark> want = {{"Enter", 20}, {"Askorder", w.seated - 1}, {"sitWait", w.seated}};
        addIcons(want, w.seated);
        want.push_back({"sitWithAngry", w.seated + 1240});
        want.push_back({"Going", w.seated + 1250});
        want.push_back({"gone", w.gone});
        EXPECT_EQ(firstCustomerMarks(k, *inside(k.scene).customer(), 3000), want);
    }
}

// Level 2: seated (and asking) at once on arrival; the icons change every 200 frames, anger 1300
// frames after sitting, and she is up and walking 30 frames later.
TEST(PlayTimelines, JewelSeatsAndPatience) {
    const SeatWalk walks[] = {{1, 53, 1426}, {2, 27, 1375}, {3, 27, 1370}, {4, 42, 1409}, {5, 67, 1459}};
    for (const SeatWalk& w : walks) {
        SCOPED_TRACE("seat " + std::to_string(w.seat));
        JewelPlayKit k(2);
        k.startPlay();
        inside(k.scene).customer()->seatArr = {w.seat};
        std::vector<Mark> want = {{"Enter", 20}, {"AskingOrder", w.seated}};
        addIcons(want, w.seated);
        want.push_back({"sitWithAngry", w.seated + 1300});
        want.push_back({"Going", w.seated + 1330});
        want.push_back({"gone", w.gone});
        EXPECT_EQ(firstCustomerMarks(k, *inside(k.scene).customer(), 3000), want);
    }
}
