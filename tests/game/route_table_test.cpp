/*
 * Walks the game's real route table from start to end: it loads the picture sheets, then raises
 * each command that has a route and checks the scene it produces. Each command is raised on the
 * scene the previous one built, so the loop is one chain in which every new scene must displace
 * its predecessor. The statics of Settings, LocalStorage, GameVars and AssetsManager are shared by
 * the whole process, so they are set before the first scene is built and put back after the game
 * has gone.
 */
#include "AssetsManager.h"
#include "Game.h"
#include "events/GameEvent.h"
#include "platform/app/Harness.h"
#include "platform/display/Fonts.h"
#include "platform/display/Sprite.h"
#include "support/MemoryRecordStore.h"
#include "support/MemorySecureStore.h"
#include "utils/GameVars.h"
#include "utils/LocalStorage.h"
#include "utils/Settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

// The game's own route table: every command that has a scene builds a fresh one, the old one
// is released, and the back key has a method to call on it.
TEST(RouteTableTest, EveryRegisteredSceneBuildsAndReplacesTheOld) {
    plat::Harness h;
    // Scenes read and write saved progress: on stores of this test, never the user's.
    Settings::setStore(std::make_shared<plat::MemorySecureStore>());
    LocalStorage::setRecordStore(std::make_shared<plat::MemoryRecordStore>());
    GameVars::resetToLaunch();
    AssetsManager::reset();
    AssetsManager::setMediaDir(LISSELLE_MEDIA_DIR);
    AssetsManager::initialiseAtlas();
    // One limit of 60 seconds covers both waits, the atlas and then the sheets.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!AssetsManager::initialised() && std::chrono::steady_clock::now() < deadline) h.app().turn();
    AssetsManager::loadImage("image3.png");
    while (AssetsManager::loadCount() < AssetsManager::kSheetCount && std::chrono::steady_clock::now() < deadline)
        h.app().turn();
    ASSERT_EQ(AssetsManager::loadCount(), AssetsManager::kSheetCount);

    Game::registerGameScenes();
    auto game = std::make_shared<Game>();
    h.stage().addChild(game);
    // No scene exists for the first command, so a plain child of the game raises it.
    auto raiser = std::make_shared<plat::Sprite>();
    game->addChild(raiser);
    int built = 0;
    for (const Command command : Commands::kAll) {
        if (!Game::hasRoute(command)) continue;
        SCOPED_TRACE(Commands::text(command));
        EXPECT_TRUE(Game::hasBackAction(command));
        // Held weakly so the test does not keep the old scene alive. On the first pass it is
        // empty, and the later expired check holds trivially.
        std::weak_ptr<plat::DisplayObject> old = Game::scene;
        GameEvent e(command);
        if (Game::scene)
            Game::scene->dispatchEvent(e);
        else
            raiser->dispatchEvent(e);
        ASSERT_NE(Game::scene, nullptr);
        EXPECT_NE(Game::scene, old.lock());
        EXPECT_EQ(Game::scene->parent(), game.get());
        // Release is not checked straight after the dispatch: the scene that raised the command
        // may live until a later frame.
        h.stepFrames(2);
        EXPECT_TRUE(old.expired()) << "the old scene is released";
        ++built;
    }
    game->removeFromParent(true);
    game.reset();
    h.stepFrames(1);
    AssetsManager::reset();
    GameVars::resetToLaunch();
    plat::Fonts::closeAll();
    Settings::setStore(nullptr);
    LocalStorage::setRecordStore(nullptr);
    RecordProperty("scenes", built);
}

}  // namespace
