#include "Game.h"

#include "MainMenu.h"
#include "scenes/GameScene.h"

// The route table: one line per scene, the command that builds it and its back method.
// Scenes add themselves here as they are built; commands without a line are ignored.
void Game::registerGameScenes() {
    registerScene<MainMenu>("MainMenu", &MainMenu::tryExit);
    registerScene<GameScene>("Games", &GameScene::tryExit);
}
