/*
 * Fills the static route table that Game's router reads, pairing each command with a scene type
 * and the method the back key calls on it. It has to run before the first menu is due, because
 * Game looks up MainMenu there and shows nothing if it is absent. Registering a command again
 * replaces its earlier route.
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
    registerScene<MainMenu>(Command::MainMenu, &MainMenu::tryExit);
    registerScene<MenuScene>(Command::Menu, &MenuScene::tryExit);
    registerScene<HelpScene>(Command::Help, &HelpScene::backToMenu);
    registerScene<GameScene>(Command::Games, &GameScene::tryExit);
    registerScene<ShopScene>(Command::Shops, &ShopScene::backToGames);
    // The back method must be a member of the scene type on the same line, since the stored action
    // casts the current scene to that type. Names differ between the two games: backToGame here,
    // backToGames for JewelLevelUp.
    registerScene<LevelUpScene>(Command::LevelUp, &LevelUpScene::backToGame);
    registerScene<GameOverScene>(Command::GameOver, &GameOverScene::backToMenu);
    registerScene<GameWonScene>(Command::GameWon, &GameWonScene::backToMenu);
    registerScene<GameSceneJewel>(Command::JewelGame, &GameSceneJewel::tryExit);
    registerScene<MenuSceneJewel>(Command::JewelMenu, &MenuSceneJewel::tryExit);
    registerScene<HelpSceneJewel>(Command::JewelHelp, &HelpSceneJewel::backToMenu);
    registerScene<ShopSceneJewel>(Command::JewelShop, &ShopSceneJewel::backToGames);
    registerScene<LevelUpSceneJewel>(Command::JewelLevelUp, &LevelUpSceneJewel::backToGames);
    registerScene<GameOverSceneJewel>(Command::JewelGameOver, &GameOverSceneJewel::backToMenu);
    registerScene<GameWonSceneJewel>(Command::JewelGameWon, &GameWonSceneJewel::backToMenu);
}
