// The play scene under the real router: built by "Games", the back key, and a level that ends
// inside its own frame handler.
#include <gtest/gtest.h>

#include <memory>

#include "AssetsManager.h"
#include "DressPlayKit.h"
#include "Game.h"
#include "GameSceneProbe.h"
#include "platform/app/Harness.h"
#include "platform/display/Button.h"
#include "scenes/GameScene.h"
#include "support/MemorySecureStore.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

namespace {

class EndScreen : public plat::Sprite {
public:
    void back() {}
};

// The test puts a stub end screen in the shared route table; the real routes come back after it,
// even when an assertion stops it early.
class DressRouter : public ::testing::Test {
protected:
    void TearDown() override {
        Game::registerGameScenes();
        Settings::setStore(nullptr);
        Settings::progressObject.clear();
    }
};

}  // namespace

TEST_F(DressRouter, GamesBuildsThePlaySceneAndAFailedLevelIsDroppedSafely) {
    DressPlayKit::loadArt();
    plat::Harness h;
    GameVars::resetToLaunch();
    Settings::setStore(std::make_shared<plat::MemorySecureStore>());
    Settings::progressObject = {{"levels", 2.0}};
    Game::registerGameScenes();
    Game::registerScene<EndScreen>(Command::GameOver, &EndScreen::back);
    auto game = std::make_shared<Game>();
    h.stage().addChild(game);
    game->handleCommand(Command::Games);
    auto scene = std::dynamic_pointer_cast<GameScene>(Game::scene);
    ASSERT_TRUE(scene);
    std::weak_ptr<GameScene> played = scene;
    // The back key reaches the scene: on the target box it acts as OK, then it opens the exit box.
    game->tryBackPress();
    EXPECT_FALSE(inside(scene).Paused());
    game->tryBackPress();
    ASSERT_TRUE(inside(scene).box());
    EXPECT_EQ(inside(scene).box()->kind(), PlayBox::Kind::Exit);
    game->tryBackPress();  // the exit box is open: nothing
    ASSERT_TRUE(inside(scene).box());
    inside(scene).box()->button("No_01")->dispatchEventWith("triggered", true);
    EXPECT_FALSE(inside(scene).box());
    EXPECT_FALSE(inside(scene).Paused());
    // Nobody served: the level fails and the router replaces the scene from its own frame handler.
    for (int i = 0; i < 30 * 200 && Game::scene == scene; ++i) {
        h.advanceMs(1000.0 / 30);
        scene->dispatchEventWith("enterFrame");
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<EndScreen>(Game::scene));
    scene.reset();
    h.stepFrames(2);
    EXPECT_TRUE(played.expired()) << "the failed level's scene is gone";
    game->removeFromParent(true);
    game.reset();
    h.stepFrames(1);
}
