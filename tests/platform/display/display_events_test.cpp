// Event dispatch: listener changes during dispatch, bubbling, stopping.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace plat;

namespace {

// What a listener does to the listener list while it runs.
enum class Change { None, RemoveSelf, RemoveNext, RemoveAll, AddOne };

struct ListenerCase {
    const char* name;
    Change change;
    std::vector<std::string> firstDispatch;
    // Stays empty when no listener is left for the second dispatch, as after removing all of them.
    std::vector<std::string> secondDispatch = {};
};

// GoogleTest finds this by argument lookup and prints the case by its name instead of dumping its
// bytes.
void PrintTo(const ListenerCase& c, std::ostream* os) { *os << c.name; }

class ListenerChanges : public ::testing::TestWithParam<ListenerCase> {};

// Dispatches the same event twice with a listener that edits the list while it runs. The first
// round shows what a change does to the dispatch in progress, the second what it leaves behind.
TEST_P(ListenerChanges, SnapshotRunsAndSkipsRemoved) {
    const ListenerCase& c = GetParam();
    auto object = std::make_shared<Sprite>();
    std::vector<std::string> calls;
    // The listener captures both ids by reference and reads them only during dispatch. They have
    // to exist before it is added, since b gets its value after that.
    ListenerId a = 0, b = 0;
    a = object->addEventListener("ping", [&](Event&) {
        calls.push_back("a");
        switch (c.change) {
        case Change::RemoveSelf: object->removeEventListener("ping", a); break;
        // In the second dispatch b is already gone, so removing the same id again must do nothing.
        case Change::RemoveNext: object->removeEventListener("ping", b); break;
        case Change::RemoveAll: object->removeEventListeners(); break;
        // The added listener is not heard in the dispatch that adds it. The second dispatch calls
        // it once and adds another, which in turn stays silent until a third.
        case Change::AddOne: object->addEventListener("ping", [&](Event&) { calls.push_back("new"); }); break;
        case Change::None: break;
        }
    });
    b = object->addEventListener("ping", [&](Event&) { calls.push_back("b"); });
    object->dispatchEventWith("ping");
    EXPECT_EQ(calls, c.firstDispatch);
    calls.clear();
    object->dispatchEventWith("ping");
    EXPECT_EQ(calls, c.secondDispatch);
}

// The last argument turns each case name into part of the test name, so the names have to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Display, ListenerChanges,
    ::testing::Values(
        ListenerCase{.name = "none", .change = Change::None, .firstDispatch = {"a", "b"}, .secondDispatch = {"a", "b"}},
        ListenerCase{
            .name = "removeSelf", .change = Change::RemoveSelf, .firstDispatch = {"a", "b"}, .secondDispatch = {"b"}},
        ListenerCase{
            .name = "removeNext", .change = Change::RemoveNext, .firstDispatch = {"a"}, .secondDispatch = {"a"}},
        ListenerCase{.name = "removeAll", .change = Change::RemoveAll, .firstDispatch = {"a"}},
        ListenerCase{.name = "addOne",
                     .change = Change::AddOne,
                     .firstDispatch = {"a", "b"},
                     .secondDispatch = {"a", "b", "new"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayEvents, BubblingFollowsParentsAndStopsAtDetachedParent) {
    auto root = std::make_shared<Sprite>();
    auto middle = std::make_shared<Sprite>();
    auto leaf = std::make_shared<Sprite>();
    root->addChild(middle);
    middle->addChild(leaf);
    std::vector<std::string> heard;
    root->addEventListener("up", [&](Event& e) {
        heard.push_back("root");
        // The target stays the leaf on the whole way up, while the current target is the object
        // whose listeners are being called.
        EXPECT_EQ(e.target(), leaf.get());
        EXPECT_EQ(e.currentTarget(), root.get());
    });
    middle->addEventListener("up", [&](Event&) { heard.push_back("middle"); });
    // The second argument makes the event bubble: it goes from the leaf to the middle object and
    // then to the root.
    leaf->dispatchEventWith("up", true);
    EXPECT_EQ(heard, (std::vector<std::string>{"middle", "root"}));

    // A non-bubbling event stays on its target.
    heard.clear();
    leaf->dispatchEventWith("up", false);
    EXPECT_TRUE(heard.empty());

    // The middle object leaves the root while handling: the event goes no further.
    heard.clear();
    // Added after the recording listener, so "middle" is noted before the object detaches. The
    // root was still an ancestor when the dispatch began, yet it must not be told.
    const ListenerId detach = middle->addEventListener("up", [&](Event&) { middle->removeFromParent(); });
    leaf->dispatchEventWith("up", true);
    EXPECT_EQ(heard, (std::vector<std::string>{"middle"}));
    middle->removeEventListener("up", detach);

    // Detached from the start: the former parent hears nothing.
    heard.clear();
    // The middle object keeps its recording listener, so an empty list shows that the leaf's event
    // no longer reaches it.
    leaf->removeFromParent();
    leaf->dispatchEventWith("up", true);
    EXPECT_TRUE(heard.empty());
}

TEST(DisplayEvents, StopPropagationAndStopImmediate) {
    struct Case {
        bool immediate;
        std::vector<std::string> heard;
    };
    // Both ways of stopping keep the event from the root. They differ on the leaf itself, where
    // only the immediate one silences the second listener.
    for (const Case& c :
         {Case{.immediate = false, .heard = {"leaf1", "leaf2"}}, Case{.immediate = true, .heard = {"leaf1"}}}) {
        auto root = std::make_shared<Sprite>();
        auto leaf = std::make_shared<Sprite>();
        root->addChild(leaf);
        std::vector<std::string> heard;
        leaf->addEventListener("up", [&](Event& e) {
            heard.push_back("leaf1");
            if (c.immediate)
                e.stopImmediatePropagation();
            else
                e.stopPropagation();
        });
        leaf->addEventListener("up", [&](Event&) { heard.push_back("leaf2"); });
        root->addEventListener("up", [&](Event&) { heard.push_back("root"); });
        leaf->dispatchEventWith("up", true);
        EXPECT_EQ(heard, c.heard) << "immediate " << c.immediate;
    }
}

TEST(DisplayEvents, AddedAndStageEventsReachTheSubtree) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto scene = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    // Joined before any listener is added and away from any stage, so this step leaves nothing in
    // the record.
    scene->addChild(child);
    std::vector<std::string> heard;
    scene->addEventListener(EventType::Added, [&](Event& e) {
        // Counts only an event aimed at the scene itself, not one that arrives from a descendant.
        if (e.target() == scene.get()) heard.push_back("scene added");
    });
    scene->addEventListener(EventType::AddedToStage, [&](Event&) { heard.push_back("scene on stage"); });
    child->addEventListener(EventType::AddedToStage, [&](Event&) { heard.push_back("child on stage"); });
    child->addEventListener(EventType::RemovedFromStage, [&](Event&) { heard.push_back("child off stage"); });
    stage->addChild(scene);
    // One addChild call gives all three in a fixed order: the added event first, then the stage
    // event for the parent before its child.
    EXPECT_EQ(heard, (std::vector<std::string>{"scene added", "scene on stage", "child on stage"}));
    EXPECT_EQ(child->stage(), stage.get());
    heard.clear();
    stage->removeChild(scene);
    // Only the child listens for leaving the stage, so one entry is expected. It was never removed
    // from the scene itself, which shows that the event goes down the subtree.
    EXPECT_EQ(heard, (std::vector<std::string>{"child off stage"}));
    EXPECT_EQ(child->stage(), nullptr);
    EXPECT_EQ(scene->parent(), nullptr);
}

}  // namespace
