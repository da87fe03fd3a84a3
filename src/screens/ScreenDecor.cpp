/*
 * Places decor, texts, buttons and panels on a stage by turning design units into stage pixels and
 * wrapping atlas textures in display objects. Each builder adds its object to the parent it is
 * given, so the order of calls is the drawing order: a later piece lies over an earlier one. The
 * menu decors are stacks of the same picture and backdrop helpers. The sound switch works on the
 * shared Main::soundOn flag and leaves building the new button to its caller.
 */
#include "screens/ScreenDecor.h"

#include "AssetsManager.h"
#include "Main.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "utils/Settings.h"

#include <algorithm>
#include <cmath>

float ScreenDecor::dw(double v) { return static_cast<float>(AssetsManager::convertWidth(v)); }
float ScreenDecor::dh(double v) { return static_cast<float>(AssetsManager::convertHeight(v)); }

std::shared_ptr<plat::Image> ScreenDecor::picture(plat::DisplayObjectContainer& parent, const std::string& name,
                                                  double x, double y) {
    auto img = std::make_shared<plat::Image>(AssetsManager::getTexture(name));
    img->setName(name);
    img->setPosition(dw(x), dh(y));
    parent.addChild(img);
    return img;
}

std::shared_ptr<plat::Button> ScreenDecor::button(plat::DisplayObjectContainer& parent, const std::string& up,
                                                  const std::string& down, double x, double y, float scale) {
    auto b = std::make_shared<plat::Button>(AssetsManager::getTexture(up), "", AssetsManager::getTexture(down));
    b->setName(up);
    b->setPosition(dw(x), dh(y));
    b->setScale(scale);
    parent.addChild(b);
    return b;
}

std::shared_ptr<plat::TextField> ScreenDecor::text(plat::DisplayObjectContainer& parent, const std::string& words,
                                                   double x, double y, double w, double h, double size,
                                                   std::uint32_t color) {
    // The font size follows the stage height, rounded and held at 1 or more: 17.6 pixels become
    // 18, and 0.3 becomes 1 instead of 0.
    const int px = std::max(1, static_cast<int>(std::lround(dh(size))));
    auto t = std::make_shared<plat::TextField>(dw(w), dh(h), words, "GameFont", px, color, true);
    t->setPosition(dw(x), dh(y));
    t->setTouchable(false);
    parent.addChild(t);
    return t;
}

void ScreenDecor::fitInBox(plat::TextField& t) {
    // Both sizes are measured again after each step, since a smaller font can also wrap into fewer
    // lines. The loop ends at size 1 even if the text still does not fit.
    while (t.fontSize() > 1 && (t.textHeight() > t.boxHeight() || t.textWidth() > t.boxWidth()))
        t.setFontSize(t.fontSize() - 1);
}

std::shared_ptr<plat::Sprite> ScreenDecor::backdrop(plat::DisplayObjectContainer& parent, const std::string& name) {
    auto layer = std::make_shared<plat::Sprite>();
    // The picture goes in before flatten(), so the layer has its content when it is flattened.
    picture(*layer, name, 0, 0);
    parent.addChild(layer);
    layer->flatten();
    return layer;
}

void ScreenDecor::menuDecor(plat::DisplayObjectContainer& parent) {
    struct Piece {
        const char* name;
        double x, y;
    };
    static constexpr Piece kPieces[] = {
        {"menu_curtain_01", 1, 1}, {"menu_curtain_02", 370, 1}, {"menu_dress", 350, 100}, {"menu_bgstand", 0, 100}};
    backdrop(parent);
    // Table order is back to front, so the stand is drawn last. The pieces take no touches, as
    // they are only decoration.
    for (const Piece& p : kPieces) picture(parent, p.name, p.x, p.y)->setTouchable(false);
}

void ScreenDecor::jewelDecor(plat::DisplayObjectContainer& parent, bool ornamentBox) {
    backdrop(parent, "jewelmenu_bg");
    picture(parent, "jewelmenu_curtain_01", 0, 0)->setTouchable(false);
    picture(parent, "jewelmenu_bgstand", 0, 200)->setTouchable(false);
    if (ornamentBox) {
        auto box = picture(parent, "jewelmenu_ornamentbox", 0, 0);
        // The box must exist before it can be placed, because its size comes from its texture. Its
        // right and bottom edges meet the design corner: if dw(480) is 800 and the box is 100
        // wide, x becomes 700.
        box->setPosition(dw(480) - box->width(), dh(320) - box->height());
        box->setTouchable(false);
    }
    picture(parent, "jewelmenu_bgsand2", 0, 110)->setTouchable(false);
}

std::shared_ptr<plat::Image> ScreenDecor::panel(plat::DisplayObjectContainer& parent, double cx, double cy, float sx,
                                                float sy, const std::string& name) {
    auto img = std::make_shared<plat::Image>(AssetsManager::getTexture(name));
    img->setName(name);
    img->setScaleX(sx);
    img->setScaleY(sy);
    // The scale is set first so that width() and height() give the scaled size; measuring earlier
    // would put the panel off centre.
    img->setPosition(dw(cx) - img->width() / 2, dh(cy) - img->height() / 2);
    img->setTouchable(false);
    parent.addChild(img);
    return img;
}

void ScreenDecor::switchSound(std::shared_ptr<plat::Button>& button, const std::function<void()>& rebuild) {
    // The music stops while the flag still says on, and starts only after the flip. rebuild() runs
    // in between, so it already sees the new value when it makes the button.
    if (Main::soundOn) AssetsManager::stopMusic();
    if (button) button->removeFromParent(true);
    Main::soundOn = !Main::soundOn;
    rebuild();
    if (Main::soundOn) AssetsManager::startMusic();
}

std::string ScreenDecor::amount(double v) { return Settings::numberText(v); }
