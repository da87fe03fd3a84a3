// Timelines of both shops on the real floors, frame by frame: the first customer's walk from the
// door to each seat and back, and the patience of a seated customer nobody serves.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "DressPlayKit.h"
#include "GameSceneJewelProbe.h"
#include "GameSceneProbe.h"
#include "JewelPlayKit.h"
#include "jewelery/GameSceneJewel.h"
#include "objects/CustMain.h"
#include "objects/custMainjewel.h"
#include "objects/items.h"
#include "scenes/GameScene.h"

namespace {

// The first customer has left the floor.
struct Gone {
    bool operator==(const Gone&) const = default;
};

// One change seen on the first customer at a played frame: her state, the patience icon she
// shows, or her leaving.
template <class State>
struct Mark {
    std::variant<State, std::string, Gone> what;
    int frame;
    bool operator==(const Mark&) const = default;
};

template <class State>
std::ostream& operator<<(std::ostream& os, const Mark<State>& m) {
    std::visit(
        [&](const auto& what) {
            if constexpr (std::is_same_v<std::decay_t<decltype(what)>, Gone>)
                os << "gone";
            else
                os << what;
        },
        m.what);
    return os << "@" << m.frame;
}

template <class Kit, class Manager, class State = std::decay_t<decltype(Manager::arrayCust[0].rec->State)>>
std::vector<Mark<State>> firstCustomerMarks(Kit& k, Manager& m, int limit) {
    std::vector<Mark<State>> marks;
    std::optional<State> state = State::None;  // nullopt once she has gone
    std::string icon;
    for (int f = 1; f <= limit && state; ++f) {
        k.frame();
        if (m.arrayCust.empty()) continue;
        const auto& s = m.arrayCust[0];
        const std::optional<State> now = s.empty() ? std::nullopt : std::optional(s.rec->State);
        if (now != state) marks.push_back(now ? Mark<State>{*now, f} : Mark<State>{Gone{}, f});
        state = now;
        const std::string shown = s.empty() || !s.rec->custTime ? "" : s.rec->custTime->key();
        if (shown != icon && !shown.empty()) marks.push_back({shown, f});
        icon = shown;
    }
    return marks;
}

// The icons "time_0001".."time_0007", one every 200 frames from `from`.
template <class State>
void addIcons(std::vector<Mark<State>>& marks, int from) {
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
    const SeatWalk walks[] = {{.seat = 1, .seated = 65, .gone = 1359},
                              {.seat = 2, .seated = 51, .gone = 1331},
                              {.seat = 3, .seated = 37, .gone = 1303}};
    for (const SeatWalk& w : walks) {
        SCOPED_TRACE("seat " + std::to_string(w.seat));
        DressPlayKit k(2);
        k.startPlay();
        inside(k.scene).customer()->seatArr = {w.seat};
        std::vector<Mark<DressState>> want = {
            {DressState::Enter, 20}, {DressState::Askorder, w.seated - 1}, {DressState::sitWait, w.seated}};
        addIcons(want, w.seated);
        want.push_back({DressState::sitWithAngry, w.seated + 1240});
        want.push_back({DressState::Going, w.seated + 1250});
        want.push_back({Gone{}, w.gone});
        EXPECT_EQ(firstCustomerMarks(k, *inside(k.scene).customer(), 3000), want);
    }
}

// Level 2: seated (and asking) at once on arrival; the icons change every 200 frames, anger 1300
// frames after sitting, and she is up and walking 30 frames later.
TEST(PlayTimelines, JewelSeatsAndPatience) {
    const SeatWalk walks[] = {{.seat = 1, .seated = 53, .gone = 1426},
                              {.seat = 2, .seated = 27, .gone = 1375},
                              {.seat = 3, .seated = 27, .gone = 1370},
                              {.seat = 4, .seated = 42, .gone = 1409},
                              {.seat = 5, .seated = 67, .gone = 1459}};
    for (const SeatWalk& w : walks) {
        SCOPED_TRACE("seat " + std::to_string(w.seat));
        JewelPlayKit k(2);
        k.startPlay();
        inside(k.scene).customer()->seatArr = {w.seat};
        std::vector<Mark<JewelState>> want = {{JewelState::Enter, 20}, {JewelState::AskingOrder, w.seated}};
        addIcons(want, w.seated);
        want.push_back({JewelState::sitWithAngry, w.seated + 1300});
        want.push_back({JewelState::Going, w.seated + 1330});
        want.push_back({Gone{}, w.gone});
        EXPECT_EQ(firstCustomerMarks(k, *inside(k.scene).customer(), 3000), want);
    }
}
