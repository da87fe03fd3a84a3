/*
 * Shows the finished level and the cash, then sets the level back to 1 and saves; the button and
 * the back key both lead to the main menu.
 */
#include "jewelery/GameWonSceneJewel.h"

#include "screens/ScreenDecor.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

#include <string>

namespace {
constexpr EndScreen::PromoPlace kPromo{480, 395, 360, 8, 0.5};
}  // namespace

void GameWonSceneJewel::build() {
    page({.panelScaleX = 1.1f,
          .title = "jewelgamewon",
          .lines = {{"Level", std::to_string(GameVars::jewellevel)},
                    {"Cash", ScreenDecor::amount(GameVars::jewelscore)}},
          .ways = {{"jewelplayagain_0001", "jewelplayagain_0002", Command::MainMenu}}});
    // Must follow page(), whose Level line needs the finished level.
    GameVars::jewellevel = 1;
    Settings::save();
    promoWhenReachable(kPromo);
}

void GameWonSceneJewel::backToMenu() { leave(Command::MainMenu); }
