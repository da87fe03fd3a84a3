/*
 * Builds a fixed page of instructions over the shared decor, with one button that calls
 * backToMenu, the same exit the back key uses, leaving with Command::Menu.
 */
#include "scenes/HelpScene.h"

#include "platform/display/TextField.h"
#include "screens/ScreenDecor.h"

const char* HelpScene::helpText() {
    return "You are a wedding shoppe manager, your duty is to help customers to select their wedding dress. "
           "Let them see dresses and try the dress at changing rooms if required. Pack the dress for them and "
           "collect money. Manage the shoppe by keeping all items in order, so keep customers coming and serve "
           "them well.";
}

void HelpScene::build() {
    decor(1, 1);
    auto t = ScreenDecor::text(*this, helpText(), 125, 55, 230, 200, 14, ScreenDecor::kPanelInk);
    // The name lets the text be found among the scene's children without a stored pointer.
    t->setName("helpText");
    ScreenDecor::fitInBox(*t);
    addButton(
        "back_01", "back_02", 240, 256, [this] { backToMenu(); }, 0.8f);
}

void HelpScene::backToMenu() { leave(Command::Menu); }
