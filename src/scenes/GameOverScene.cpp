#include "scenes/GameOverScene.h"

#include "scenes/ScreenDecor.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

#include <string>

void GameOverScene::build() {
    using D = ScreenDecor;
    decor(0.8f, 1.1f);
    title("gameover");
    line(0, "Level", std::to_string(GameVars::level));
    line(1, "Cash", D::amount(GameVars::score));
    line(2, "Earned", D::amount(GameVars::scores) + "/" + D::amount(GameVars::targetscore));
    addButton("menu_001", "menu_002", 190, 230, [this] { backToMenu(); });
    addButton("playagain_01", "playagain_02", 290, 230, [this] { leave("Games"); });
    Settings::save();
}

void GameOverScene::backToMenu() { leave("Menu"); }
