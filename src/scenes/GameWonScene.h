// The screen after dress level 25 is passed: the game starts over from level 1 with every level open.
#pragma once
#include "scenes/DressLooks.h"
#include "screens/EndScreen.h"

class GameWonScene : public EndScreen {
public:
    GameWonScene() : EndScreen(DressLooks::kLooks.end) {}
    // The back key and Play again: level 1 again, to the top menu.
    void backToMenu();

private:
    void build() override;
    void onLeave() override;
};
