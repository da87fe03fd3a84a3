#include "jewelery/GameOverSceneJewel.h"

#include "screens/ScreenDecor.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

#include <string>

namespace {
constexpr EndScreen::PromoPlace kPromo{480, 395, 360, 8, 0.5};
}  // namespace

// The save keeps the money the failed level ended with; the level to resume stays the failed one.
void GameOverSceneJewel::build() {
    using D = ScreenDecor;
    page({.panelScaleX = 1.1f,
          .title = "jewelgameover",
          .lines = {{"Level", std::to_string(GameVars::jewellevel)},
                    {"Cash", D::amount(GameVars::jewelscore)},
                    {"Earned", D::amount(GameVars::scores) + "/" + D::amount(GameVars::targetscore)}},
          .ways = {{"jewelmenu_0001", "jewelmenu_0002", Command::JewelMenu},
                   {"jewelplayagain_0001", "jewelplayagain_0002", Command::JewelGame}}});
    Settings::save();
    promoWhenReachable(kPromo);
}

void GameOverSceneJewel::backToMenu() { leave(Command::JewelMenu); }
