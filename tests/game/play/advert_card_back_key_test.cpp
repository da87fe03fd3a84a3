// The full-screen advert after a passed level in both shops, closed with the back key through the
// app's own key path: the cover goes, the level-up screen comes once and stays for the player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DressPlayKit.h"
#include "Game.h"
#include "JewelPlayKit.h"
#include "Main.h"
#include "jewelery/GameSceneJewel.h"
#include "jewelery/LevelUpSceneJewel.h"
#include "platform/ads/AdClient.h"
#include "platform/app/Key.h"
#include "play/AdvertCover.h"
#include "scenes/GameScene.h"
#include "scenes/LevelUpScene.h"
#include "utils/GameVars.h"

namespace {

// Back keys pressed `times` times in one loop turn, `frame` frames after the advert wait began
// (after the level-up screen came, with `onLevelUp`).
struct Press {
    int frame;
    int times;
    bool onLevelUp = false;
};

struct Script {
    const char* what;
    std::vector<Press> presses;
    int closingPress;  // the press (index) whose first key closes the card
    int leavesAt;      // frames the level-up screen stays before its back key leads on; -1: it stays
};

// The card comes in a few frames after the wait begins and stays until it is closed.
const Script kScripts[] = {
    {.what = "one back key on the card", .presses = {{.frame = 20, .times = 1}}, .closingPress = 0, .leavesAt = -1},
    {.what = "two back keys in one turn on the card",
     .presses = {{.frame = 20, .times = 2}},
     .closingPress = 0,
     .leavesAt = -1},
    {.what = "back keys under the cover before the card, then one on it",
     .presses = {{.frame = 1, .times = 1}, {.frame = 3, .times = 2}, {.frame = 20, .times = 1}},
     .closingPress = 2,
     .leavesAt = -1},
    {.what = "a back key on the card, then another in the next frame",
     .presses = {{.frame = 20, .times = 1}, {.frame = 21, .times = 1}},
     .closingPress = 0,
     .leavesAt = -1},
    {.what = "a back key on the card, then another a moment later",
     .presses = {{.frame = 20, .times = 1}, {.frame = 32, .times = 1}},
     .closingPress = 0,
     .leavesAt = -1},
    {.what = "a back key on the card, then one on the level-up screen a second later",
     .presses = {{.frame = 20, .times = 1}, {.frame = 30, .times = 1, .onLevelUp = true}},
     .closingPress = 0,
     .leavesAt = 30},
};

constexpr int kFramesAfter = 200;  // frames watched after the level-up screen came

// What one shop brings: its kit, its play command, its level-up screen and the level it raises.
template <class Kit, class Scene, class LevelUp>
struct Shop {
    const char* name;
    Command play;
    int level;   // the level passed
    int linger;  // frames the cover stays once the card is closed
    int* field;  // the level in play, raised by the level-up screen
};

template <class Kit, class Scene, class LevelUp>
void run(const Shop<Kit, Scene, LevelUp>& shop, const Script& script) {
    SCOPED_TRACE(std::string(shop.name) + ": " + script.what);
    plat::AdClient::setScript({.receiveAfterFrames = 5, .dismissAfterFrames = -1, .bannerAfterFrames = 1});
    Kit k(shop.level, {}, 3);
    // The router builds every scene from here on, and the keys go the app's way to it.
    k.root->removeChildren(true);
    k.scene.reset();
    Main::setProbeAddress(std::string());
    Game::registerGameScenes();
    auto game = std::make_shared<Game>();
    k.h.stage().addChild(game);
    GameVars::gameRef = game.get();
    Main main;
    k.h.app().setKeyHandler([&main](plat::Key key) { main.handleKeyDown(key); });
    // Whatever the outcome, the router and the keys go before the kit does.
    struct Cleanup {
        Kit& k;
        std::shared_ptr<Game>& game;
        ~Cleanup() {
            k.h.app().setKeyHandler(nullptr);
            game->removeFromParent(true);
            game.reset();
            k.h.stepFrames(1);
            Game::scene.reset();
            GameVars::gameRef = nullptr;
            plat::AdClient::setScript({});
        }
    } cleanup{k, game};

    game->handleCommand(shop.play);
    k.scene = std::dynamic_pointer_cast<Scene>(Game::scene);
    ASSERT_NE(k.scene, nullptr);
    k.scene->setNetworkReachable(true);
    k.startPlay();
    for (int i = 0; i < 30 * 400 && !k.scene->advertWaiting() && Game::scene == k.scene; ++i) {
        k.serveStep();
        k.frame();
    }
    ASSERT_TRUE(k.scene->advertWaiting()) << "the level was passed online";
    const int passed = *shop.field;

    int cardAt = -1, closedAt = -1, levelUpAt = -1;
    std::size_t next = 0;
    for (int frame = 1; frame <= 600 && levelUpAt < 0; ++frame) {
        k.h.stepFrames(1);
        if (cardAt < 0 && k.h.findByName("adCard")) cardAt = frame;
        if (next < script.presses.size() && !script.presses[next].onLevelUp && script.presses[next].frame == frame) {
            for (int i = 0; i < script.presses[next].times; ++i) {
                const bool cardUp = k.h.findByName("adCard") != nullptr;
                k.h.pressKey(plat::Key::Back);
                if (cardUp && !k.h.findByName("adCard") && closedAt < 0) {
                    EXPECT_EQ(next, static_cast<std::size_t>(script.closingPress)) << "a key closed the card";
                    closedAt = frame;
                }
            }
            ++next;
        }
        if (dynamic_cast<LevelUp*>(Game::scene.get())) levelUpAt = frame;
    }
    ASSERT_GT(cardAt, 0) << "the card came";
    EXPECT_LT(cardAt, script.presses[script.closingPress].frame);
    ASSERT_GT(closedAt, 0) << "the back key closed the card";
    ASSERT_GT(levelUpAt, 0) << "the level-up screen came";
    EXPECT_GE(levelUpAt, closedAt + shop.linger) << "the cover stayed its frames";
    EXPECT_LE(levelUpAt, closedAt + shop.linger + 1) << "and no longer";
    EXPECT_TRUE(k.h.template findAll<AdvertCover>().empty()) << "the cover is gone";
    EXPECT_EQ(k.h.findByName("adCard"), nullptr);

    // The rest of the script's keys; the screen stays until the player's own back key on it.
    int leftAt = -1;
    for (int frame = 1; frame <= kFramesAfter && leftAt < 0; ++frame) {
        for (; next < script.presses.size(); ++next) {
            const Press& p = script.presses[next];
            if ((p.onLevelUp ? p.frame : p.frame - levelUpAt) > frame) break;
            for (int i = 0; i < p.times; ++i) k.h.pressKey(plat::Key::Back);
        }
        if (!dynamic_cast<LevelUp*>(Game::scene.get())) leftAt = frame;
        k.h.stepFrames(1);
    }
    EXPECT_EQ(leftAt, script.leavesAt) << "frames the level-up screen stayed";
    if (leftAt > 0) {
        EXPECT_NE(std::dynamic_pointer_cast<Scene>(Game::scene), nullptr) << "on to the next level";
    }
    EXPECT_EQ(*shop.field, passed + 1) << "raised once, by the level-up screen";
}

}  // namespace

TEST(AdvertCardBackKey, DressShopCardClosedByTheBackKey) {
    const Shop<DressPlayKit, GameScene, LevelUpScene> dress{"dress", Command::Games, 2, 100, &GameVars::level};
    for (const Script& s : kScripts) run(dress, s);
}

TEST(AdvertCardBackKey, JewelleryShopCardClosedByTheBackKey) {
    const Shop<JewelPlayKit, GameSceneJewel, LevelUpSceneJewel> jewel{"jewellery", Command::JewelGame, 2, 0,
                                                                      &GameVars::jewellevel};
    for (const Script& s : kScripts) run(jewel, s);
}
