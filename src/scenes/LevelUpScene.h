// The screen after a passed dress level below 25: the next level, or the upgrade shop.
#pragma once
#include "scenes/DressLooks.h"
#include "screens/EndScreen.h"

class LevelUpScene : public EndScreen {
public:
    LevelUpScene() : EndScreen(DressLooks::kLooks.end) {}
    // The back key: the next level, as OK.
    void backToGame();
    // The clip's design place on this device's screen class.
    static double promoX(int dpi);

    bool netInfo = false;

private:
    void build() override;
    void onLeave() override;
    void onProbe(bool reachable);
};
