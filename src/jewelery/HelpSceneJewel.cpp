#include "jewelery/HelpSceneJewel.h"

#include "platform/display/Image.h"
#include "screens/ScreenDecor.h"

namespace {
constexpr double kRulesY = 100, kRulesW = 205;
constexpr double kBackY = 255;
}  // namespace

// No save, no probe and no advert: the clip stays as the menu left it.
void HelpSceneJewel::build() {
    using D = ScreenDecor;
    decor(1.3f, 1.1f);
    title("jewelhelp");
    auto rules = D::picture(*this, "jewelhelp_text", 0, kRulesY);
    rules->setWidth(D::dw(kRulesW));
    rules->setScaleY(rules->scaleX());
    rules->setX(D::dw(240) - rules->width() / 2);
    rules->setTouchable(false);
    addButton("jewelback_0001", "jewelback_0002", 240, kBackY, [this] { backToMenu(); });
}

void HelpSceneJewel::backToMenu() { leave(Command::JewelMenu); }
