/*
 * Fills the end screen with the result just earned, then advances and saves the level, so both
 * ways out find the new one.
 */
#include "jewelery/LevelUpSceneJewel.h"

#include "screens/ScreenDecor.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

#include <string>

namespace {
constexpr EndScreen::PromoPlace kPromo{480, 395, 360, 30, 0.5};
}  // namespace

// Shows the level just passed, then makes the next one the level in play.
void LevelUpSceneJewel::build() {
    page({.panelScaleX = 1.1f,
          .title = "jewelleveup",
          .lines = {{"Level", std::to_string(GameVars::jewellevel)},
                    {"Cash", ScreenDecor::amount(GameVars::jewelscore)}},
          .ways = {{"jewelok_0001", "jewelok_0002", Command::JewelGame},
                   {"jewelshop_0001", "jewelshop_0002", Command::JewelShop}}});
    // Comes after page() has put the old number in its text: passing level 7 shows 7 and saves 8.
    GameVars::jewellevel += 1;
    Settings::save();
    promoWhenReachable(kPromo);
    requestBanner();
}

void LevelUpSceneJewel::backToGames() { leave(Command::JewelGame); }
