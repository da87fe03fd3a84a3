#include "play/PlayBox.h"

#include "AssetsManager.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "screens/ScreenDecor.h"

namespace {

constexpr float kDesignW = 480, kDesignH = 320;

float dw(float v) { return static_cast<float>(AssetsManager::convertWidth(v)); }
float dh(float v) { return static_cast<float>(AssetsManager::convertHeight(v)); }

}  // namespace

const char* PlayBox::helpText() {
    return "You are a wedding shoppe manager, your duty is to help customers to select their wedding "
           "dress.Let them see dresses and try the dress at changing rooms if required. Pack the dress "
           "for them and collect money. Manage the shoppe by keeping all items in order, so keep "
           "customers coming and serve them well.";
}

void PlayBox::releaseExitPictures(Shop shop) {
    static const char* const dress[] = {"upgradebox", "exitgame", "yes_01", "No_01", "yes_02", "No_02"};
    static const char* const jewel[] = {"exitgame", "jewelyes_0001", "jewelno_0001", "jewelyes_0002", "jewelno_0002"};
    if (shop == Shop::Jewel)
        for (const char* name : jewel) AssetsManager::destroyTexture(name);
    else
        for (const char* name : dress) AssetsManager::destroyTexture(name);
}

PlayBox::PlayBox(Kind kind, int level, int target, Shop shop) : kind_(kind) {
    if (shop == Shop::Jewel)
        buildJewel(level, target);
    else
        buildDress(level, target);
}

void PlayBox::buildDress(int level, int target) {
    constexpr unsigned ink = ScreenDecor::kPanelInk;
    switch (kind_) {
    case Kind::Target:
        addPanel(0.7f, 0.7f);
        addText("Level " + std::to_string(level), -30, 200, 24, 16, ink);
        addText("Target " + std::to_string(target), 0, 200, 24, 16, ink);
        addButton(Action::Ok, "ok_01", "ok_02", 0, 40);
        break;
    case Kind::Pause:
        addPanel(0.7f, 0.7f);
        addPicture("gamepaused", -40);
        addButton(Action::Menu, "menu_001", "menu_002", -45, 30);
        addButton(Action::Continue, "continue_01", "continue_02", 45, 30);
        break;
    case Kind::Help:
        addPanel(1, 1);
        addPicture("help", -110);
        addText(helpText(), 0, 230, 200, 14, ink);
        addButton(Action::Back, "back_01", "back_02", 0, 100, 0.8f);
        break;
    case Kind::Exit:
        addPanel(1, 0.7f);
        addPicture("exitgame", -30);
        addButton(Action::Yes, "yes_01", "yes_02", -50, 35);
        addButton(Action::No, "No_01", "No_02", 50, 35);
        break;
    }
}

// The jewellery shop's boxes: its own panel, pictures and buttons. The start box's texts are bold
// in the jewellery panel ink, since white does not read on the light panel.
void PlayBox::buildJewel(int level, int target) {
    constexpr unsigned ink = ScreenDecor::kJewelInk;
    switch (kind_) {
    case Kind::Target:
        addPanel(0.7f, 0.7f, "jewelmenu_box");
        addText("Level " + std::to_string(level), -30, 150, 24, 16, ink, true);
        addText("Target " + std::to_string(target), 0, 150, 24, 16, ink, true);
        addButton(Action::Ok, "jewelok_0001", "jewelok_0002", 0, 40, 0.7f);
        break;
    case Kind::Pause:
        addPanel(1.2f, 0.7f, "jewelmenu_box");
        addPicture("jewelgamepaused", -35);
        addButton(Action::Menu, "jewelmenu_0001", "jewelmenu_0002", -60, 30);
        addButton(Action::Continue, "jewelcontinue_0001", "jewelcontinue_0002", 60, 30);
        break;
    case Kind::Help:
        addPanel(1.3f, 1.1f, "jewelmenu_box");
        addPicture("jewelhelp", -105);
        addPicture("jewelhelp_text", 0);
        addButton(Action::Back, "jewelback_0001", "jewelback_0002", 0, 100, 0.8f);
        break;
    case Kind::Exit:
        addPanel(1.3f, 0.7f, "jewelmenu_box");
        addPicture("exitgame", -30);
        addButton(Action::Yes, "jewelyes_0001", "jewelyes_0002", -55, 35);
        addButton(Action::No, "jewelno_0001", "jewelno_0002", 55, 35);
        break;
    }
}

void PlayBox::addPanel(float scaleX, float scaleY, const char* picture) {
    auto panel = std::make_shared<plat::Image>(AssetsManager::getTexture(picture));
    panel->setScaleX(scaleX);
    panel->setScaleY(scaleY);
    width_ = panel->width();
    height_ = panel->height();
    left_ = (dw(kDesignW) - width_) / 2;
    top_ = (dh(kDesignH) - height_) / 2;
    panel->setX(left_);
    panel->setY(top_);
    addChild(panel);
}

// Contents are placed by their centre, in design units from the centre of the screen.
void PlayBox::addPicture(const std::string& name, float designY) {
    auto pic = std::make_shared<plat::Image>(AssetsManager::getTexture(name));
    pic->setX((dw(kDesignW) - pic->width()) / 2);
    pic->setY(dh(kDesignH / 2 + designY) - pic->height() / 2);
    addChild(pic);
}

// Texts on the light panel take the shop's panel ink (given by the builders), so that they can be read.
void PlayBox::addText(const std::string& text, float designY, float w, float h, int size, unsigned ink, bool bold) {
    auto field =
        std::make_shared<plat::TextField>(dw(w), dh(h), text, "GameFont", static_cast<int>(dh(size)), ink, bold);
    field->setX((dw(kDesignW) - dw(w)) / 2);
    field->setY(dh(kDesignH / 2 + designY) - dh(h) / 2);
    field->setTouchable(false);
    addChild(field);
    texts_.push_back(field);
}

void PlayBox::addButton(Action action, const std::string& up, const std::string& down, float designX, float designY,
                        float scale) {
    auto b = std::make_shared<plat::Button>(AssetsManager::getTexture(up), "", AssetsManager::getTexture(down));
    b->setName(up);
    b->setScale(scale);
    b->setX(dw(kDesignW / 2 + designX) - b->width() / 2);
    b->setY(dh(kDesignH / 2 + designY) - b->height() / 2);
    addChild(b);
    buttons_.push_back({b, action});
}

PlayBox::Action PlayBox::actionOf(const plat::EventDispatcher* target) const {
    for (const BoxButton& b : buttons_)
        if (static_cast<const plat::EventDispatcher*>(b.button.get()) == target) return b.action;
    return Action::None;
}

plat::Button* PlayBox::button(const std::string& upPicture) const {
    for (const BoxButton& b : buttons_)
        if (b.button->name() == upPicture) return b.button.get();
    return nullptr;
}
