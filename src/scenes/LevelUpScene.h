// The screen after a passed dress level below 25: the next level, or the upgrade shop.
#pragma once
#include <memory>

#include "scenes/EndScreen.h"

namespace plat {
class AdClient;
class Probe;
}

class LevelUpScene : public EndScreen {
public:
    LevelUpScene();
    ~LevelUpScene() override;

    // The back key: the next level, as OK.
    void backToGame();
    // The clip's design place on this device's screen class.
    static double promoX(int dpi);

    bool netInfo = false;
    const std::shared_ptr<plat::AdClient>& ads() const { return ads_; }

private:
    void build() override;
    void onLeave() override;
    void onProbe(bool reachable);

    std::unique_ptr<plat::Probe> probe_;
    std::shared_ptr<plat::AdClient> ads_;
    std::shared_ptr<bool> alive_;
};
