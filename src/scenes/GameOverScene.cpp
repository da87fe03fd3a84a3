/*
 * Fills the shared end page with the level, the cash and the earned amount against the target,
 * offers the menu and a replay, and saves the settings once the page has been described.
 */
#include "scenes/GameOverScene.h"

#include "screens/ScreenDecor.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

#include <string>

void GameOverScene::build() {
    using D = ScreenDecor;
    page({.panelScaleX = 0.8f,
          .panelScaleY = 1.1f,
          .title = "gameover",
          .lines = {{"Level", std::to_string(GameVars::level)},
                    {"Cash", D::amount(GameVars::score)},
                    {"Earned", D::amount(GameVars::scores) + "/" + D::amount(GameVars::targetscore)}},
          .ways = {{"menu_001", "menu_002", Command::Menu}, {"playagain_01", "playagain_02", Command::Games}}});
    Settings::save();
}

void GameOverScene::backToMenu() { leave(Command::Menu); }
