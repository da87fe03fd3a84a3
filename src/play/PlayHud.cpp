#include "play/PlayHud.h"

#include <cmath>
#include <cstdio>

#include "AssetsManager.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace {

constexpr unsigned kWhite = 0xffffff;

float dw(float v) { return static_cast<float>(AssetsManager::convertWidth(v)); }
float dh(float v) { return static_cast<float>(AssetsManager::convertHeight(v)); }

// Label x and width, value x and width of the four HUD columns, design units; a bold label fits
// its box on every screen class, so none wraps, and the last level's clock and six-digit money fit
// theirs, all on the dress strip (25 to 375). Labels stand at the right of their boxes, right before
// their values.
struct Column {
    const char* label;
    float labelX, labelW, valueX, valueW;
};
constexpr Column kColumns[] = {
    {"Level :", 27, 44, 73, 16},
    {"Earned :", 89, 58, 150, 57},
    {"Cash :", 209, 42, 253, 46},
    {"Timer :", 301, 46, 349, 23},
};
constexpr float kTextY = 304, kTextH = 14;

// The buttons right of the strip, left to right: menu, help, sound, pause.
constexpr float kButtonX[] = {392, 414, 436, 458};
constexpr float kButtonY = 300, kButtonSize = 18;

std::shared_ptr<plat::TextField> text(plat::Sprite& scene, const std::string& s, float x, float w, bool bold,
                                      plat::HAlign align) {
    auto t =
        std::make_shared<plat::TextField>(dw(w), dh(kTextH), s, "GameFont", static_cast<int>(dh(12)), kWhite, bold);
    t->setHAlign(align);
    t->setX(dw(x));
    t->setY(dh(kTextY));
    t->setTouchable(false);
    scene.addChild(t);
    return t;
}

std::shared_ptr<plat::Button> button(plat::Sprite& layer, const char* up, const char* down, int i) {
    auto b = std::make_shared<plat::Button>(AssetsManager::getTexture(up), "", AssetsManager::getTexture(down));
    b->setName(up);
    if (b->height() > 0) b->setScale(dh(kButtonSize) / b->height());
    b->setX(dw(kButtonX[i]));
    b->setY(dh(kButtonY));
    layer.addChild(b);
    return b;
}

}  // namespace

std::string PlayHud::number(double v) {
    if (!std::isfinite(v)) return "0";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", std::floor(v));
    return buf;
}

PlayHud::PlayHud(plat::Sprite& scene, plat::Sprite& buttonLayer, int level, const Pictures& pictures)
    : pictures_(pictures) {
    for (const Column& c : kColumns)
        texts.push_back(text(scene, c.label, c.labelX, c.labelW, pictures.boldTexts, plat::HAlign::Right));
    for (const Column& c : kColumns)
        texts.push_back(text(scene, "", c.valueX, c.valueW, pictures.boldTexts, plat::HAlign::Left));
    value(0)->setText(std::to_string(level));
    const Pictures& p = pictures_;
    menu = button(buttonLayer, p.menu.up, p.menu.down, 0);
    help = button(buttonLayer, p.help.up, p.help.down, 1);
    sound = button(buttonLayer, p.soundOff.up, p.soundOff.down, 2);
    pause = button(buttonLayer, p.pause.up, p.pause.down, 3);
}

void PlayHud::refresh(int secondsLeft, double cash, double scored, double target) {
    const std::string now[3] = {number(scored) + "/" + number(target), number(cash), std::to_string(secondsLeft)};
    for (int i = 0; i < 3; ++i)
        if (now[i] != shown_[i]) {
            shown_[i] = now[i];
            value(i + 1)->setText(now[i]);
        }
}

void PlayHud::showSound(bool soundOn) {
    const Pictures& p = pictures_;
    sound->setUpState(AssetsManager::getTexture(soundOn ? p.soundOff.up : p.soundOn.up));
    sound->setDownState(AssetsManager::getTexture(soundOn ? p.soundOff.down : p.soundOn.down));
}

void PlayHud::followSound(bool soundOn) {
    if (soundOn)
        AssetsManager::startMusic();
    else
        AssetsManager::stopMusic();
    showSound(soundOn);
}

void PlayHud::remove() {
    for (auto& t : texts) t->removeFromParent(true);
    for (auto* b : {&menu, &help, &sound, &pause})
        if (*b) (*b)->removeFromParent(true);
}
