// The dress shop's help screen: how to play, and Back to the dress menu.
#pragma once
#include "scenes/DressLooks.h"
#include "screens/EndScreen.h"

class HelpScene : public EndScreen {
public:
    HelpScene() : EndScreen(DressLooks::kLooks.end) {}
    static const char* helpText();
    // The back key and Back: the dress menu.
    void backToMenu();

private:
    void build() override;
};
