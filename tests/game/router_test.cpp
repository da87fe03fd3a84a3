#include "AssetsManager.h"
#include "Game.h"
#include "events/GameEvent.h"
#include "platform/app/Harness.h"
#include "platform/display/Button.h"
#include "platform/display/EventType.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/display/Tween.h"
#include "support/TraceLines.h"
#include "utils/GameVars.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> calls;  // "<command>.<method>" in the order they ran
int liveScenes = 0;

// An event carrying any text, as a scene's command event carries its command's text: the router
// reads only the text.
struct TextEvent : GameEvent {
    explicit TextEvent(std::string text) : GameEvent(Command::MainMenu) { command = std::move(text); }
};

// A scene of the table: it remembers the command that built it and logs its back methods.
class TestScene : public plat::Sprite {
public:
    explicit TestScene(std::string kind) : kind(std::move(kind)) {
        ++liveScenes;
        ctorTween = plat::juggler().tween(marker, 1.0);
        addEventListener(plat::EventType::AddedToStage, [this](plat::Event& e) {
            if (e.target() != this) return;
            addChild(marker);
            addedTween = plat::juggler().tween(marker, 1.0);
            if (onAdded) onAdded(*this);
        });
    }
    ~TestScene() override { --liveScenes; }
    // Released scenes are disposed first: that is where a scene stops its timers and listeners.
    void dispose() override {
        if (!disposed()) ++disposals;
        plat::Sprite::dispose();
    }
    static inline int disposals = 0;

    void tryExit() { log("tryExit"); }
    void backToMenu() {
        log("backToMenu");
        raise(kind.rfind("Jewel", 0) == 0 ? "JewelMenu" : "Menu");
    }
    void backToGames() {
        log("backToGames");
        raise(kind.rfind("Jewel", 0) == 0 ? "JewelGame" : "Games");
    }
    void backToGame() {
        log("backToGame");
        raise("Games");
    }

    // Raises a command on itself, then keeps using its own members as real handlers do.
    void raise(const std::string& command) {
        TextEvent e(command);
        dispatchEvent(e);
        afterRaise = command;
        marker->setX(3);
    }

    std::string kind;
    std::string afterRaise;
    std::shared_ptr<plat::Quad> marker = std::make_shared<plat::Quad>(4, 4);
    std::shared_ptr<plat::Tween> ctorTween, addedTween;
    static inline std::function<void(TestScene&)> onAdded;

private:
    void log(const std::string& method) { calls.push_back(kind + "." + method); }
};

// Every command, the text its event carries, and the back method of the scene it builds.
struct Row {
    Command command;
    std::string text;
    std::string method;
};
const Row kRows[] = {
    {.command = Command::MainMenu, .text = "MainMenu", .method = "tryExit"},
    {.command = Command::Menu, .text = "Menu", .method = "tryExit"},
    {.command = Command::Help, .text = "Help", .method = "backToMenu"},
    {.command = Command::Games, .text = "Games", .method = "tryExit"},
    {.command = Command::Shops, .text = "Shops", .method = "backToGames"},
    {.command = Command::LevelUp, .text = "LevelUp", .method = "backToGame"},
    {.command = Command::GameOver, .text = "GameOver", .method = "backToMenu"},
    {.command = Command::GameWon, .text = "GameWon", .method = "backToMenu"},
    {.command = Command::JewelMenu, .text = "JewelMenu", .method = "tryExit"},
    {.command = Command::JewelGame, .text = "JewelGame", .method = "tryExit"},
    {.command = Command::JewelHelp, .text = "JewelHelp", .method = "backToMenu"},
    {.command = Command::JewelShop, .text = "JewelShop", .method = "backToGames"},
    {.command = Command::JewelLevelUp, .text = "JewelLevelUp", .method = "backToGames"},
    {.command = Command::JewelGameOver, .text = "JewelGameOver", .method = "backToMenu"},
    {.command = Command::JewelGameWon, .text = "JewelGameWon", .method = "backToMenu"},
};

void registerTestScenes() {
    for (const Row& row : kRows) {
        Game::Route r;
        r.build = [text = row.text] { return std::make_shared<TestScene>(text); };
        const std::string m = row.method;
        r.back = [m](plat::DisplayObject& s) {
            auto& t = static_cast<TestScene&>(s);
            if (m == "tryExit")
                t.tryExit();
            else if (m == "backToMenu")
                t.backToMenu();
            else if (m == "backToGames")
                t.backToGames();
            else
                t.backToGame();
        };
        Game::registerRoute(row.command, r);
    }
}

class RouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        TestScene::onAdded = nullptr;
        AssetsManager::reset();
        GameVars::resetToLaunch();
        registerTestScenes();
        game = std::make_shared<Game>();
        h.stage().addChild(game);
    }
    void TearDown() override {
        TestScene::onAdded = nullptr;
        game->removeFromParent(true);
        game.reset();
        h.stepFrames(1);
        for (const Row& row : kRows) Game::unregisterRoute(row.command);
        Game::registerGameScenes();  // later tests in this process see the real routes
    }
    TestScene* current() const { return dynamic_cast<TestScene*>(Game::scene.get()); }
    // Raises a command from inside the tree (the current scene, or a child of the root).
    void raise(const std::string& command) {
        if (current()) {
            current()->raise(command);
        } else {
            auto child = std::make_shared<plat::Sprite>();
            game->addChild(child);
            TextEvent e(command);
            child->dispatchEvent(e);
            child->removeFromParent(true);
        }
    }

    plat::Harness h;
    std::shared_ptr<Game> game;
};

TEST_F(RouterTest, EveryCommandBuildsAFreshSceneAndReleasesTheOld) {
    std::vector<std::string> commands;
    for (const Row& row : kRows) commands.push_back(row.text);
    commands.push_back("Games");  // a kind shown before gets a new instance
    std::weak_ptr<plat::DisplayObject> previous;
    for (const auto& command : commands) {
        TestScene* raiser = current();
        raise(command);
        ASSERT_NE(current(), nullptr) << command;
        EXPECT_EQ(current()->kind, command);
        EXPECT_NE(current(), raiser);
        EXPECT_EQ(current()->parent(), game.get());
        EXPECT_EQ(game->numChildren(), 1) << command;
        // The constructor's tween was cleared with the animation clock; the on-stage one runs.
        EXPECT_FALSE(h.juggler().contains(current()->ctorTween.get())) << command;
        EXPECT_TRUE(h.juggler().contains(current()->addedTween.get())) << command;
        if (auto old = previous.lock()) {
            // Detached at once, still valid for the raising handler, released next turn.
            EXPECT_EQ(old->parent(), nullptr);
            EXPECT_FALSE(old->disposed());
            const int disposedBefore = TestScene::disposals;
            EXPECT_EQ(static_cast<TestScene&>(*old).afterRaise, command);
            old.reset();
            h.stepFrames(1);
            EXPECT_TRUE(previous.expired()) << command;
            EXPECT_EQ(TestScene::disposals, disposedBefore + 1) << command;
        }
        previous = Game::scene;
        EXPECT_EQ(liveScenes, 1) << command;
    }
}

// A scene names the next scene by a command; its event carries that command's exact text, and
// only an exact text names a command.
TEST(CommandTexts, EachCommandCarriesItsOwnText) {
    std::set<Command> seen;
    for (const Row& row : kRows) {
        EXPECT_EQ(GameEvent(row.command).command, row.text);
        EXPECT_EQ(Commands::text(row.command), row.text);
        EXPECT_EQ(Commands::named(row.text), row.command) << row.text;
        EXPECT_TRUE(GameEvent(row.command).bubbles()) << row.text;
        EXPECT_EQ(GameEvent(row.command).type(), "gamecontrol") << row.text;
        seen.insert(row.command);
    }
    EXPECT_EQ(seen, std::set<Command>(Commands::kAll.begin(), Commands::kAll.end())) << "every command has a row";
    for (const char* bad : {"games", "MAINMENU", "", "Menu ", " Menu", "Jewel", "JewelGames", "Menu\n"})
        EXPECT_EQ(Commands::named(bad), std::nullopt) << bad;
}

TEST_F(RouterTest, UnknownAndDetachedCommandsChangeNothing) {
    raise("Menu");
    auto* menu = current();
    const testsupport::TraceLines lines;
    for (const char* bad : {"games", "MAINMENU", "", "Menu "}) raise(bad);
    const std::string err = lines.text();
    EXPECT_EQ(current(), menu);
    EXPECT_NE(err.find("games"), std::string::npos);

    // A scene no longer in the tree reaches no router.
    auto stray = std::make_shared<TestScene>("stray");
    stray->raise("Help");
    EXPECT_EQ(current(), menu);
}

TEST_F(RouterTest, CommandsFromTweensButtonsAndFramesAreSafe) {
    raise("Menu");
    // From a tween's completion, while the animation clock advances.
    auto* menu = current();
    auto tween = h.juggler().tween(menu->marker, 0.05);
    tween->onComplete([menu] { menu->raise("Help"); });
    h.stepFrames(3);
    ASSERT_EQ(current()->kind, "Help");

    // From a delayed call.
    auto* help = current();
    h.juggler().delayCall([help] { help->raise("Games"); }, 0.01);
    h.stepFrames(2);
    ASSERT_EQ(current()->kind, "Games");

    // From a button's triggered handler, reached by a tap.
    auto* play = current();
    auto button = std::make_shared<plat::Button>(plat::Texture::empty(100, 100));
    button->addEventListener(plat::EventType::Triggered, [play](plat::Event&) { play->raise("LevelUp"); });
    play->addChild(button);
    h.tap(50, 50);
    ASSERT_EQ(current()->kind, "LevelUp");

    // From a per-frame handler.
    auto* levelUp = current();
    levelUp->addEventListener(plat::EventType::EnterFrame, [levelUp](plat::Event&) { levelUp->raise("Shops"); });
    h.stepFrames(1);
    ASSERT_EQ(current()->kind, "Shops");
    h.stepFrames(2);
    EXPECT_EQ(liveScenes, 1);
}

TEST_F(RouterTest, CommandRaisedDuringAChangeWaitsForIt) {
    raise("Menu");
    // The new scene's on-stage set-up raises a command at once.
    TestScene::onAdded = [](TestScene& s) {
        if (s.kind == "Help") s.raise("JewelMenu");
    };
    raise("Help");
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->kind, "JewelMenu");
    EXPECT_EQ(game->numChildren(), 1);
    EXPECT_FALSE(game->changing());
    h.stepFrames(1);
    EXPECT_EQ(liveScenes, 1);
}

TEST_F(RouterTest, BackKeyCallsTheCurrentScenesMethodOnce) {
    calls.clear();
    game->tryBackPress();  // no scene yet: nothing
    EXPECT_TRUE(calls.empty());
    for (const Row& row : kRows) {
        raise(row.text);
        calls.clear();
        game->tryBackPress();
        ASSERT_EQ(calls.size(), 1u) << row.text;
        EXPECT_EQ(calls[0], row.text + "." + row.method);
        h.stepFrames(1);
    }
    // Help leads to Menu, and the same press does not also run the menu's tryExit.
    raise("Help");
    calls.clear();
    game->tryBackPress();
    EXPECT_EQ(calls, std::vector<std::string>{"Help.backToMenu"});
    EXPECT_EQ(current()->kind, "Menu");
}

}  // namespace
