#include "scenes/GameWonScene.h"

#include "screens/ScreenDecor.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

#include <string>

void GameWonScene::build() {
    page({.panelScaleX = 0.8f,
          .panelScaleY = 1.1f,
          .title = "gamewon",
          .lines = {{"Level", std::to_string(GameVars::level)}, {"Cash", ScreenDecor::amount(GameVars::score)}},
          .ways = {{"playagain_01", "playagain_02", Command::MainMenu}}});
    GameVars::level = 1;
    GameVars::levelOver = true;
    Settings::save();
}

void GameWonScene::backToMenu() { leave(Command::MainMenu); }

// Play again and the back key alike: the level to play is 1 again.
void GameWonScene::onLeave() { GameVars::level = 1; }
