// The screen after a failed dress level: it keeps the money the level left, then the menu or a replay.
#pragma once
#include "scenes/DressLooks.h"
#include "screens/EndScreen.h"

class GameOverScene : public EndScreen {
public:
    GameOverScene() : EndScreen(DressLooks::kLooks.end) {}
    // The back key: the dress menu, as Menu.
    void backToMenu();

private:
    void build() override;
};
