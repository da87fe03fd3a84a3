#include "scenes/LevelUpScene.h"

#include "Main.h"
#include "platform/ads/AdClient.h"
#include "platform/net/Probe.h"
#include "scenes/PromoSpot.h"
#include "scenes/ScreenDecor.h"
#include "utils/BuildSettings.h"
#include "utils/DeviceManager.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

#include <string>

namespace {
constexpr double kPromoY = 8;
constexpr double kPromoScale = 0.7;
} // namespace

LevelUpScene::LevelUpScene() : alive_(std::make_shared<bool>(true)) {}

LevelUpScene::~LevelUpScene() {
    alive_.reset();
    if (ads_) ads_->dispose();
}

double LevelUpScene::promoX(int dpi) {
    if (dpi == DeviceManager::usesXhdpi) return 100;
    if (dpi == DeviceManager::usesXdpi) return 80;
    return 45;
}

void LevelUpScene::build() {
    decor(0.8f, 1.1f);
    title("leveup");
    line(0, "Level", std::to_string(GameVars::level));
    line(1, "Cash", ScreenDecor::amount(GameVars::score));
    addButton("ok_01", "ok_02", 190, 230, [this] { backToGame(); });
    addButton("shop_01", "shop_02", 290, 230, [this] { leave("Shops"); });
    GameVars::level += 1;
    Settings::save();
    std::weak_ptr<bool> alive = alive_;
    probe_ = std::make_unique<plat::Probe>(Main::probeAddress(), [this, alive](bool reachable) {
        if (!alive.expired() && !left()) onProbe(reachable);
    });
    ads_ = plat::AdClient::create();
    ads_->setBannerUnitId(BuildSettings::bannerUnitId());
    ads_->showBanner();
}

void LevelUpScene::onProbe(bool reachable) {
    netInfo = reachable;
    if (reachable) PromoSpot::show(promoX(DeviceManager::usesDpi()), kPromoY, kPromoScale);
}

void LevelUpScene::backToGame() { leave("Games"); }

void LevelUpScene::onLeave() {
    if (ads_) ads_->dispose();
    if (probe_) probe_->stop();  // a late answer is dropped
    PromoSpot::hide();
}
