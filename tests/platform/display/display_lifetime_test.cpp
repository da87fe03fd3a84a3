// Objects removed or dropped inside their own handlers live until the dispatch returns.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "platform/display/Button.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TouchProcessor.h"
#include "support/DisplayTestKit.h"

using namespace plat;

namespace {

// Where the object acts on itself, and how.
enum class Trigger { Touch, EnterFrame };
enum class Action { Remove, RemoveAndDispose, ClearParent, DisposeParentScene };

struct LifetimeCase {
    const char* name;
    Trigger trigger;
    Action action;
};

void PrintTo(const LifetimeCase& c, std::ostream* os) { *os << c.name; }

class SelfRemoval : public ::testing::TestWithParam<LifetimeCase> {};

// A scene on the stage holds a quad; only the tree owns them. The quad's handler takes itself
// (or its whole scene) out of the tree, then goes on using its own members and the event: the
// object must still be alive there, and be gone once the dispatch has returned.
TEST_P(SelfRemoval, ObjectOutlivesItsOwnHandler) {
    const LifetimeCase& c = GetParam();
    auto stage = std::make_shared<Stage>(100, 100);
    TouchProcessor touches(*stage);
    std::weak_ptr<DisplayObject> watchQuad, watchScene;
    int afterwards = 0;
    {
        auto scene = stage->addChild(std::make_shared<Sprite>());
        auto quad = scene->addChild(std::make_shared<Quad>(50, 50));
        quad->setName("victim");
        watchQuad = quad;
        watchScene = scene;
        const std::string type = c.trigger == Trigger::Touch ? EventType::Touch : EventType::EnterFrame;
        Quad* self = quad.get();
        quad->addEventListener(type, [self, &afterwards, action = c.action](Event& e) {
            auto* parent = self->parent();
            switch (action) {
            case Action::Remove: self->removeFromParent(); break;
            case Action::RemoveAndDispose: self->removeFromParent(true); break;
            case Action::ClearParent: parent->removeChildren(true); break;
            case Action::DisposeParentScene: parent->removeFromParent(true); break;
            }
            // Still here: members and the event are usable.
            afterwards += self->name() == "victim" ? 1 : 0;
            afterwards += e.currentTarget() == self ? 1 : 0;
        });
        // A second listener after the one that removed it is still called or skipped safely.
        quad->addEventListener(type, [self, &afterwards](Event&) { afterwards += self->name().empty() ? 0 : 1; });
    }
    if (c.trigger == Trigger::Touch) {
        touches.touch(1, TouchPhase::Began, 10, 10);
        touches.touch(1, TouchPhase::Ended, 10, 10);  // its object is gone: nothing happens
    } else {
        stage->advanceFrame(1.0 / 30);
        stage->advanceFrame(1.0 / 30);
    }
    EXPECT_GE(afterwards, 2);
    EXPECT_TRUE(watchQuad.expired());
    if (c.action == Action::DisposeParentScene)
        EXPECT_TRUE(watchScene.expired());
    else
        EXPECT_FALSE(watchScene.expired());
    EXPECT_EQ(stage->hitTest({10, 10}), stage.get());
}

INSTANTIATE_TEST_SUITE_P(
    Display, SelfRemoval,
    ::testing::Values(
        LifetimeCase{.name = "touchRemove", .trigger = Trigger::Touch, .action = Action::Remove},
        LifetimeCase{.name = "touchRemoveDispose", .trigger = Trigger::Touch, .action = Action::RemoveAndDispose},
        LifetimeCase{.name = "touchClearParent", .trigger = Trigger::Touch, .action = Action::ClearParent},
        LifetimeCase{.name = "touchDisposeScene", .trigger = Trigger::Touch, .action = Action::DisposeParentScene},
        LifetimeCase{.name = "frameRemove", .trigger = Trigger::EnterFrame, .action = Action::Remove},
        LifetimeCase{.name = "frameRemoveDispose", .trigger = Trigger::EnterFrame, .action = Action::RemoveAndDispose},
        LifetimeCase{.name = "frameClearParent", .trigger = Trigger::EnterFrame, .action = Action::ClearParent},
        LifetimeCase{
            .name = "frameDisposeScene", .trigger = Trigger::EnterFrame, .action = Action::DisposeParentScene}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayLifetime, SceneDisposedFromItsOwnButtonsTriggeredHandler) {
    auto stage = std::make_shared<Stage>(200, 200);
    std::weak_ptr<DisplayObject> watchScene, watchButton;
    int triggered = 0;
    {
        auto scene = stage->addChild(std::make_shared<Sprite>());
        auto button = scene->addChild(std::make_shared<Button>(testkit::solidTexture(50, 50, 0xffffff), "Back"));
        watchScene = scene;
        watchButton = button;
        Sprite* self = scene.get();
        scene->addEventListener(EventType::Triggered, [self, &triggered](Event&) {
            ++triggered;
            self->removeFromParent(true);  // the scene and its button go while the button is reporting
        });
    }
    TouchProcessor touches(*stage);
    touches.touch(0, TouchPhase::Began, 10, 10);
    touches.touch(0, TouchPhase::Ended, 10, 10);
    EXPECT_EQ(triggered, 1);
    EXPECT_TRUE(watchScene.expired());
    EXPECT_TRUE(watchButton.expired());
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST(DisplayLifetime, FrameBroadcastSkipsObjectsRemovedByEarlierListeners) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto first = stage->addChild(std::make_shared<Sprite>());
    auto second = stage->addChild(std::make_shared<Sprite>());
    std::weak_ptr<DisplayObject> watch = second;
    int secondCalls = 0, lateCalls = 0;
    second->addEventListener(EventType::EnterFrame, [&](Event&) { ++secondCalls; });
    first->addEventListener(EventType::EnterFrame, [&, s = second.get()](Event& e) {
        EXPECT_DOUBLE_EQ(e.passedTime(), 0.5);
        stage->removeChild(s, true);
        // Added during the broadcast: heard from the next frame on.
        auto late = stage->addChild(std::make_shared<Sprite>());
        late->addEventListener(EventType::EnterFrame, [&](Event&) { ++lateCalls; });
        first->removeEventListeners(EventType::EnterFrame);
    });
    second.reset();
    stage->advanceFrame(0.5);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(lateCalls, 0);
    EXPECT_TRUE(watch.expired());
    stage->advanceFrame(0.5);
    EXPECT_EQ(lateCalls, 1);
}

TEST(DisplayLifetime, TweenTargetDroppedInOnCompleteAndJugglerDoesNotKeepObjectsAlive) {
    Juggler juggler;
    auto stage = std::make_shared<Stage>(100, 100);
    std::weak_ptr<DisplayObject> watch;
    {
        auto quad = stage->addChild(std::make_shared<Quad>(10, 10));
        watch = quad;
        Quad* self = quad.get();
        juggler.tween(quad, 1.0)->moveTo(50, 0).onComplete([self] {
            self->removeFromParent(true);
            EXPECT_EQ(self->x(), 50);  // still alive inside the handler
        });
        // A second tween and a delayed call on the same object: dropped with it.
        juggler.tween(quad, 5.0)->fadeTo(0);
        juggler.delayCall([] { FAIL() << "owner is gone"; }, 2.0, quad);
    }
    juggler.advanceTime(1.0);
    EXPECT_TRUE(watch.expired());
    juggler.advanceTime(3.0);
    EXPECT_EQ(juggler.size(), 0);
}

}  // namespace
