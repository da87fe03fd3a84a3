/*
 * Shows the passed level and the cash, then raises the level and saves, so the progress is kept
 * whichever way the player leaves. The probe's answer comes through onProbe, which shows the promo
 * clip only when the network is reachable; onLeave hides it again.
 */
#include "scenes/LevelUpScene.h"

#include "screens/PromoSpot.h"
#include "screens/ScreenDecor.h"
#include "utils/DeviceManager.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

#include <string>

namespace {
constexpr double kPromoY = 8;
constexpr double kPromoScale = 0.7;
}  // namespace

double LevelUpScene::promoX(int dpi) {
    if (dpi == DeviceManager::usesXhdpi) return 100;
    if (dpi == DeviceManager::usesXdpi) return 80;
    return 45;
}

void LevelUpScene::build() {
    page({.panelScaleX = 0.8f,
          .panelScaleY = 1.1f,
          .title = "leveup",
          .lines = {{"Level", std::to_string(GameVars::level)}, {"Cash", ScreenDecor::amount(GameVars::score)}},
          .ways = {{"ok_01", "ok_02", Command::Games}, {"shop_01", "shop_02", Command::Shops}}});
    // Must follow page(), which has already turned the level into text: after passing level 4 the
    // panel reads 4 while 5 is saved.
    GameVars::level += 1;
    Settings::save();
    probe([this](bool reachable) { onProbe(reachable); });
    requestBanner();
}

void LevelUpScene::onProbe(bool reachable) {
    netInfo = reachable;
    if (reachable) PromoSpot::show(promoX(DeviceManager::usesDpi()), kPromoY, kPromoScale);
}

void LevelUpScene::backToGame() { leave(Command::Games); }

void LevelUpScene::onLeave() { PromoSpot::hide(); }
