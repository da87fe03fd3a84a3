#include "scenes/GameWonScene.h"

#include "scenes/ScreenDecor.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

#include <string>

void GameWonScene::build() {
    decor(0.8f, 1.1f);
    title("gamewon");
    line(0, "Level", std::to_string(GameVars::level));
    line(1, "Cash", ScreenDecor::amount(GameVars::score));
    addButton("playagain_01", "playagain_02", 240, 230, [this] { backToMenu(); });
    GameVars::level = 1;
    GameVars::levelOver = "true";
    Settings::save();
}

void GameWonScene::backToMenu() {
    GameVars::level = 1;
    leave("MainMenu");
}
