// The jewellery screen after level 25 is passed: the shop starts over from level 1 with every level open.
#pragma once
#include "jewelery/JewelLooks.h"
#include "screens/EndScreen.h"

class GameWonSceneJewel : public EndScreen {
public:
    GameWonSceneJewel() : EndScreen(JewelLooks::kLooks.end) {}
    // The back key: the top menu, as the screen's button.
    void backToMenu();

private:
    void build() override;
};
