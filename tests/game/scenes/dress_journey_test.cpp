// The dress shop as a whole game from a fresh install: menu, map, the guided level, level-up,
// a purchase, the next level, and a restart on the same store; screenshots of every screen.
#include <gtest/gtest.h>

#include "DressPlayKit.h"
#include "DressScreensKit.h"
#include "Game.h"
#include "GameSceneProbe.h"
#include "Main.h"
#include "events/GameEvent.h"
#include "objects/items.h"
#include "platform/ads/AdClient.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "scenes/DecorChooser.h"
#include "scenes/DressShopTable.h"
#include "scenes/GameScene.h"
#include "scenes/LevelUpScene.h"
#include "scenes/MenuScene.h"
#include "scenes/ShopScene.h"
#include "screens/EndScreen.h"
#include "screens/LevelMap.h"
#include "screens/ShopSlot.h"
#include "support/MemoryRecordStore.h"
#include "support/MemorySecureStore.h"
#include "utils/GameVars.h"
#include "utils/LocalStorage.h"
#include "utils/Settings.h"

namespace {

// `open` is the highest level without a padlock: with 1, level 1 is free and every later cell must
// show its lock. Both sides are checked, so a level opened too early fails as well.
void expectOpenLevels(MenuScene& m, int open) {
    for (int i = 1; i <= LevelMap::kLevels; ++i) EXPECT_EQ(m.map().padlock(i)->visible(), i > open) << "level " << i;
}

TEST(DressJourney, FreshInstallToLevelTwoAndBackAfterARestart) {
    // Declared outside the block because they are all that passes the restart: the store, as the
    // saved data, and three numbers to compare with what the second runtime loads.
    std::shared_ptr<plat::MemorySecureStore> store;
    double moneyAfterPurchase = 0;
    int boughtSlot = 0;
    int openAfterRestart = 0;
    {
        auto play = std::make_unique<DressPlayKit>(1);
        // The kit's own level is not wanted: the router builds every scene from here on.
        play->root->removeChildren(true);
        play->scene.reset();
        store = play->store;
        // Making the kit has already built a level and written to the store. The store, GameVars
        // and the progress object each hold state, so all three are cleared to give a true first
        // start.
        store->entries().clear();
        GameVars::resetToLaunch();
        Settings::progressObject.clear();
        LocalStorage::setRecordStore(std::make_shared<plat::MemoryRecordStore>());
        Main::setProbeAddress(std::string());
        // The scenes are registered before the Game receives its first command.
        Game::registerGameScenes();
        auto game = std::make_shared<Game>();
        std::vector<std::string> commands;
        // Records what the screens ask for through events. The direct handleCommand call below
        // leaves no entry, which is why the list holds just "Games" after the tap on level 1.
        game->addEventListener("gamecontrol",
                               [&](plat::Event& e) { commands.push_back(static_cast<GameEvent&>(e).command); });
        play->h.stage().addChild(game);
        auto tap = [&](const plat::DisplayObject& o) {
            const plat::Rect b = o.bounds(nullptr);
            play->h.tap(b.x + b.width / 2, b.y + b.height / 2);
        };

        game->handleCommand(Command::Menu);
        auto* menu = dynamic_cast<MenuScene*>(Game::scene.get());
        ASSERT_NE(menu, nullptr);
        play->h.stepFrames(90);
        ASSERT_TRUE(menu->reacehedMenu) << "the intro ran";
        EXPECT_NE(menu->newUpimage, nullptr) << "a fresh install shows the new-upgrades badge";
        EXPECT_EQ(GameVars::forBag[1], 0) << "a fresh install loads the first bag's stored 0";
        EXPECT_EQ(GameVars::score, 0);
        tap(*menu->playOut);
        expectOpenLevels(*menu, 1);
        tap(*menu->map().cell(1));
        ASSERT_EQ(commands, std::vector<std::string>{"Games"});
        EXPECT_EQ(store->entries()[Settings::keyOf("checkPlayed")], "2");

        // Plays the level the router started with the serving player, up to its level-up screen.
        auto playToLevelUp = [&]() -> LevelUpScene* {
            // Hands the router's scene to the kit, because the kit's serving player acts on
            // play->scene. The result is null when there is no level to play or when it doesn't
            // end in a level-up screen, and the callers assert on that.
            play->scene = std::dynamic_pointer_cast<GameScene>(Game::scene);
            if (!play->scene) return nullptr;
            play->h.stepFrames(2);
            play->startPlay();
            // Ends when the router replaces the scene. The limit of 30000 frames turns a level
            // that never ends into a failed test and not an endless one.
            for (int i = 0; i < 30000 && Game::scene == play->scene; ++i) {
                play->serveStep();
                play->frame();
            }
            // Lets go of the finished level, so that the kit doesn't keep it alive beside the new
            // screen.
            play->scene.reset();
            play->h.stepFrames(2);
            return dynamic_cast<LevelUpScene*>(Game::scene.get());
        };
        // A function and not a stored pointer, because each level-up screen brings its own button
        // and it has to be looked up afresh.
        auto shopButton = [&] { return play->h.findByName("shop_01"); };

        LevelUpScene* up = playToLevelUp();
        ASSERT_NE(up, nullptr) << "level 1 was guided to its pass";
        EXPECT_EQ(up->lineValue("Level"), "1");
        EXPECT_EQ(GameVars::level, 2);
        EXPECT_EQ(store->entries()[Settings::keyOf("levels")], "2");
        EXPECT_EQ(store->entries()[Settings::keyOf("storelevel")], "2");
        // The guided level's pay buys nothing yet: every slot is dim; OK plays level 2.
        tap(*shopButton());
        auto* shop = dynamic_cast<ShopScene*>(Game::scene.get());
        ASSERT_NE(shop, nullptr);
        play->h.stepFrames(1);
        // How much level 1 earns depends on play. With less than the first item's price, the test
        // checks that no slot can be tapped and earns more in level 2; otherwise it goes straight
        // to buying.
        if (GameVars::score < GameVars::price[1]) {
            for (int n = 1; n <= shop->slotCount(); ++n) EXPECT_FALSE(shop->slot(n)->listening()) << n;
            tap(*shop->okButton());
            // OK in the shop plays the level that is already current and doesn't move it on.
            ASSERT_EQ(GameVars::level, 2);
            up = playToLevelUp();
            ASSERT_NE(up, nullptr) << "level 2 served to its pass";
            EXPECT_EQ(up->lineValue("Level"), "2");
            tap(*shopButton());
            shop = dynamic_cast<ShopScene*>(Game::scene.get());
            ASSERT_NE(shop, nullptr);
            play->h.stepFrames(1);
        }
        const double earned = GameVars::score;
        const int levelAfterShop = GameVars::level;
        // The dearest page-1 item the money pays for.
        const ShopTable& table = DressShopTable::table();
        // A boughtSlot of 0 means that nothing has been found yet. With 300 earned and prices of
        // 100, 250 and 400, the choice goes from the first slot to the second and skips the third.
        // Slots of equal price keep the first one found.
        for (const ShopTable::Slot& s : table.page(1))
            if (table.price(s) <= earned && (!boughtSlot || table.price(s) > GameVars::price[boughtSlot]))
                boughtSlot = s.number;
        ASSERT_NE(boughtSlot, 0) << "the levels earned " << earned << ", too little for any item";
        tap(*shop->slot(boughtSlot));
        moneyAfterPurchase = earned - GameVars::price[boughtSlot];
        EXPECT_EQ(GameVars::score, moneyAfterPurchase);
        EXPECT_EQ(store->entries()[Settings::keyOf("upItem" + std::to_string(boughtSlot))], "true");
        tap(*shop->okButton());
        auto* next = dynamic_cast<GameScene*>(Game::scene.get());
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(GameVars::level, levelAfterShop) << "back to play the next level";
        openAfterRestart = levelAfterShop;
        play->h.stepFrames(2);
        // Game::scene is static and would outlive this block, so it is released by hand, after the
        // Game has left the stage and one more frame has run, and before the kit with its harness
        // goes.
        game->removeFromParent(true);
        game.reset();
        play->h.stepFrames(1);
        Game::scene.reset();
    }
    // A new runtime on the same store.
    GameVars::resetToLaunch();
    DressScreensKit k(store);
    k.go("Menu");
    auto* menu = k.scene<MenuScene>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GameVars::score, moneyAfterPurchase);
    EXPECT_TRUE(GameVars::upItem[boughtSlot]);
    EXPECT_EQ(GameVars::level, openAfterRestart);
    k.passIntro();
    k.tap(*menu->playOut);
    expectOpenLevels(*menu, openAfterRestart);
}

// The end of the last level and of a failed level, each followed by a restart on the same store.
TEST(DressJourney, WonAndFailedLevelsSurviveARestart) {
    struct Case {
        const char* name;
        int level;
        bool ownEverything;
        uint64_t seed;
        bool serveAll;  // else: serve until the first sale is collected, then stop
        // Used twice: the level must send exactly this command, and the test then passes it on to
        // the router.
        const char* command;
        // The level loaded after the restart. It can differ from `open`: after level 25 is passed
        // the player resumes at 1 with levelOver set, and the map still shows all levels up to 25
        // open.
        int resumeLevel;
        int open;
        bool levelOver;
    };
    const Case cases[] = {
        {.name = "level 25 passed",
         .level = 25,
         .ownEverything = true,
         .seed = 3,
         .serveAll = true,
         .command = "GameWon",
         .resumeLevel = 1,
         .open = 25,
         .levelOver = true},
        {.name = "level 10 failed after a sale",
         .level = 10,
         .ownEverything = false,
         .seed = 1,
         .serveAll = false,
         .command = "GameOver",
         .resumeLevel = 10,
         .open = 10,
         .levelOver = false},
    };
    constexpr double kStartMoney = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<plat::MemorySecureStore> store;
        double money = 0;
        {
            std::vector<std::string> owned;
            // The ownEverything flag is part of the loop condition, so for a player who owns
            // nothing the loop doesn't run and the list stays empty.
            for (int i = 1; c.ownEverything && i <= GameVars::kUpItems; ++i)
                owned.push_back("upItem" + std::to_string(i));
            for (int i = 1; c.ownEverything && i <= GameVars::kUpUpgrades; ++i)
                owned.push_back("upUpgrade" + std::to_string(i));
            DressPlayKit play(c.level, owned, c.seed, kStartMoney);
            // As for a player who came to this level through the map.
            GameVars::checkPlayed = 2;
            GameVars::storelevel = c.level;
            LocalStorage::setRecordStore(std::make_shared<plat::MemoryRecordStore>());
            play.startPlay();
            // At most 12000 frames; a level that sends no command by then fails the check on the
            // commands.
            for (int i = 0; i < 30 * 400 && play.commands.empty(); ++i) {
                const bool pile = inside(play.scene).cash() && inside(play.scene).cash()->visible();
                // In the failing case the player serves until something is scored and goes on
                // while the cash pile is visible, so that the sale is collected. After that it
                // stands still and the level runs out.
                if (c.serveAll || inside(play.scene).scored() == 0 || pile) play.serveStep();
                play.frame();
            }
            ASSERT_EQ(play.commands, std::vector<std::string>{c.command});
            EXPECT_GT(inside(play.scene).scored(), 0);
            // Taken before the end screen exists. For a failed level this is still the starting
            // 500, which shows that the later value was written by the game-over screen.
            const std::string savedInPlay = play.store->entries()[Settings::keyOf("score")];
            // The router's part: the level is discarded and the end screen is built.
            play.root->removeChildren(true);
            play.scene.reset();
            Main::setProbeAddress(std::string());
            Game::registerGameScenes();
            auto game = std::make_shared<Game>();
            play.h.stage().addChild(game);
            // The kit only records the command, so the test looks it up by name and gives it to a
            // real Game to get the end screen.
            const auto next = Commands::named(c.command);
            ASSERT_TRUE(next) << c.command;
            game->handleCommand(*next);
            ASSERT_NE(dynamic_cast<EndScreen*>(Game::scene.get()), nullptr);
            money = GameVars::score;
            EXPECT_GT(money, kStartMoney) << "the level's sales are in the money";
            EXPECT_EQ(play.store->entries()[Settings::keyOf("score")], Settings::numberText(money));
            if (std::string(c.command) == "GameOver") {
                EXPECT_EQ(savedInPlay, Settings::numberText(kStartMoney)) << "only the game-over screen saves it";
                EXPECT_EQ(dynamic_cast<EndScreen*>(Game::scene.get())->lineValue("Cash"), Settings::numberText(money));
            } else {
                EXPECT_EQ(dynamic_cast<EndScreen*>(Game::scene.get())->lineValue("Level"), "25");
            }
            store = play.store;
            game->removeFromParent(true);
            game.reset();
            play.h.stepFrames(1);
            Game::scene.reset();
            // The probe address and the record store are static settings, so they are put back for
            // the second runtime and for later tests.
            Main::setProbeAddress(std::nullopt);
            LocalStorage::setRecordStore(nullptr);
        }
        GameVars::resetToLaunch();
        DressScreensKit k(store);
        k.go("Menu");
        auto* menu = k.scene<MenuScene>();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(GameVars::score, money);
        EXPECT_EQ(GameVars::level, c.resumeLevel);
        EXPECT_EQ(GameVars::levelOver, c.levelOver);
        k.passIntro();
        k.tap(*menu->playOut);
        // Checks the map apart from the level, because after the won game the two differ: level 1
        // is current and 25 levels are open.
        expectOpenLevels(*menu, c.open);
    }
}

// Every screen of the dress shop outside play, drawn into the build folder.
TEST(DressJourney, ScreenshotsOfEveryScreen) {
    DressScreensKit k;
    GameVars::level = 7;
    GameVars::score = 2600;
    GameVars::scores = 180;
    GameVars::targetscore = 200;
    k.go("Menu");
    auto* menu = k.scene<MenuScene>();
    // Stops part of the way through the intro for the first picture; passIntro() then brings the
    // menu to rest for the second.
    k.frames(40);
    k.shoot("dress-menu-intro");
    k.passIntro();
    k.shoot("dress-menu");
    k.tap(*menu->playOut);
    k.tap(*menu->map().cell(9));
    k.shoot("dress-level-map");
    for (const char* screen : {"Help", "LevelUp", "GameOver", "GameWon"}) {
        // Set anew for each screen, so that no picture depends on what the screen before it did to
        // the money or level. The winning screen gets 25, the last level.
        GameVars::score = 1830;
        GameVars::level = std::string(screen) == "GameWon" ? 25 : 7;
        k.go(screen);
        k.shoot(std::string("dress-") + screen);
    }
    GameVars::score = 2600;  // the menu loaded the empty store: own a few looks again
    // Gives the shop and the chooser something to show: two basic items, one upgrade and, below,
    // the upgraded small mats as the chosen look.
    GameVars::upItem[2] = GameVars::upUpgrade[3] = GameVars::upItem[1] = true;
    GameVars::forMatSmall = 2;
    k.go("Shops");
    auto* shop = k.scene<ShopScene>();
    k.shoot("dress-shop-page1");
    k.tap(*shop->pageButton());
    k.shoot("dress-shop-page2");
    // The chooser is opened from the shop's second page, so the order of these taps matters.
    k.tap(*shop->chooserButton());
    k.shoot("dress-decoration-chooser");
    // A drawn screen is not blank: the backdrop's middle has the colour of its picture.
    for (const auto& p : k.shots) EXPECT_TRUE(plat::Harness::readPixel(p, 240, 160).has_value()) << p;
}

}  // namespace
