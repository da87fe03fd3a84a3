// The jewellery screen after a failed level: it keeps the money the level left, then the menu or a replay.
#pragma once
#include "jewelery/JewelLooks.h"
#include "screens/EndScreen.h"

class GameOverSceneJewel : public EndScreen {
public:
    GameOverSceneJewel() : EndScreen(JewelLooks::kLooks.end) {}
    // The back key: the jewellery menu, as Menu.
    void backToMenu();

private:
    void build() override;
};
