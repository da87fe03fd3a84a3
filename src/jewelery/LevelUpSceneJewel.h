// The jewellery screen after a passed level below 25: the next level, or the upgrade shop.
#pragma once
#include "jewelery/JewelLooks.h"
#include "screens/EndScreen.h"

class LevelUpSceneJewel : public EndScreen {
public:
    LevelUpSceneJewel() : EndScreen(JewelLooks::kLooks.end) {}
    // The back key: the next level, as OK.
    void backToGames();

private:
    void build() override;
};
