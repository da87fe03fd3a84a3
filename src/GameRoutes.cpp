/*
 * Ties each command string to the scene class built for it and to that scene's back method. Only
 * factories are stored, so no scene is created until its command arrives. A GameEvent must carry
 * exactly the same spelling, or the router just traces it.
 */
#include "Game.h"

#include "MainMenu.h"
#include "jewelery/GameOverSceneJewel.h"
#include "jewelery/GameSceneJewel.h"
#include "jewelery/GameWonSceneJewel.h"
#include "jewelery/HelpSceneJewel.h"
#include "jewelery/LevelUpSceneJewel.h"
#include "jewelery/MenuSceneJewel.h"
#include "jewelery/ShopSceneJewel.h"
#include "scenes/GameOverScene.h"
#include "scenes/GameScene.h"
#include "scenes/GameWonScene.h"
#include "scenes/HelpScene.h"
#include "scenes/LevelUpScene.h"
#include "scenes/MenuScene.h"
#include "scenes/ShopScene.h"

// The route table: one line per scene, the command that builds it and its back method.
// Scenes add themselves here as they are built; commands without a line are ignored.
void Game::registerGameScenes() {
    // Game::showFirstMenu looks this key up by name, so renaming it would leave start-up without a
    // menu.
    registerScene<MainMenu>("MainMenu", &MainMenu::tryExit);
    registerScene<MenuScene>("Menu", &MenuScene::tryExit);
    registerScene<HelpScene>("Help", &HelpScene::backToMenu);
    registerScene<GameScene>("Games", &GameScene::tryExit);
    registerScene<ShopScene>("Shops", &ShopScene::backToGames);
    registerScene<LevelUpScene>("LevelUp", &LevelUpScene::backToGame);
    registerScene<GameOverScene>("GameOver", &GameOverScene::backToMenu);
    registerScene<GameWonScene>("GameWon", &GameWonScene::backToMenu);
    // The Jewel prefix keeps these keys distinct; registering a key twice would replace the
    // earlier route.
    registerScene<GameSceneJewel>("JewelGame", &GameSceneJewel::tryExit);
    registerScene<MenuSceneJewel>("JewelMenu", &MenuSceneJewel::tryExit);
    registerScene<HelpSceneJewel>("JewelHelp", &HelpSceneJewel::backToMenu);
    registerScene<ShopSceneJewel>("JewelShop", &ShopSceneJewel::backToGames);
    // This class names its back method backToGames, while LevelUpScene has backToGame.
    registerScene<LevelUpSceneJewel>("JewelLevelUp", &LevelUpSceneJewel::backToGames);
    registerScene<GameOverSceneJewel>("JewelGameOver", &GameOverSceneJewel::backToMenu);
    registerScene<GameWonSceneJewel>("JewelGameWon", &GameWonSceneJewel::backToMenu);
}
