// The jewellery shop's help screen: the rules picture, and Back to the jewellery menu.
#pragma once
#include "jewelery/JewelLooks.h"
#include "screens/EndScreen.h"

class HelpSceneJewel : public EndScreen {
public:
    HelpSceneJewel() : EndScreen(JewelLooks::kLooks.end) {}
    // The back key and Back: the jewellery menu.
    void backToMenu();

private:
    void build() override;
};
