/*
 * Assembles a modal box from a table of places. The constructor picks the layout for the kind and
 * adds panel, pictures, texts and buttons in that order, turning design units into device units on
 * the way. Buttons are kept with their actions, so a scene can pass an event's target to
 * `actionOf` and act on the answer without knowing the pictures.
 */
#include "play/PlayBox.h"

#include "AssetsManager.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace {

constexpr float kDesignW = 480, kDesignH = 320;

float dw(float v) { return static_cast<float>(AssetsManager::convertWidth(v)); }
float dh(float v) { return static_cast<float>(AssetsManager::convertHeight(v)); }

}  // namespace

const PlayBox::Layout& PlayBox::Looks::of(Kind kind) const {
    switch (kind) {
    case Kind::Target: return target;
    case Kind::Pause: return pause;
    case Kind::Help: return help;
    // Exit leaves the switch for the return below, which also gives any value without a case of
    // its own the exit layout.
    case Kind::Exit: break;
    }
    return exit;
}

void PlayBox::releaseExitPictures(const Looks& looks) {
    for (const char* name : looks.exitPictures) AssetsManager::destroyTexture(name);
}

PlayBox::PlayBox(Kind kind, int level, int target, const Looks& looks) : kind_(kind) {
    const Layout& layout = looks.of(kind);
    addPanel(layout);
    for (const PicturePlace& p : layout.pictures) addPicture(p);
    for (const TextPlace& t : layout.texts) {
        using Says = TextPlace::Says;
        // A null `given` becomes an empty text, since a std::string must not be built from a null
        // pointer.
        const std::string text = t.says == Says::Level    ? "Level " + std::to_string(level)
                                 : t.says == Says::Target ? "Target " + std::to_string(target)
                                                          : std::string(t.given ? t.given : "");
        addText(text, t, looks.ink);
    }
    for (const ButtonPlace& b : layout.buttons) addButton(b);
}

void PlayBox::addPanel(const Layout& layout) {
    auto panel = std::make_shared<plat::Image>(AssetsManager::getTexture(layout.panel));
    // The scale is set before the size is read, because the centring below needs the panel's size
    // as shown.
    panel->setScaleX(layout.scaleX);
    panel->setScaleY(layout.scaleY);
    width_ = panel->width();
    height_ = panel->height();
    left_ = (dw(kDesignW) - width_) / 2;
    top_ = (dh(kDesignH) - height_) / 2;
    panel->setX(left_);
    panel->setY(top_);
    addChild(panel);
}

void PlayBox::addPicture(const PicturePlace& p) {
    auto pic = std::make_shared<plat::Image>(AssetsManager::getTexture(p.name));
    pic->setX((dw(kDesignW) - pic->width()) / 2);
    // The offset is converted together with the middle of the screen, then half the picture's
    // height is taken off: a y of -40 puts the centre at design height 120.
    pic->setY(dh(kDesignH / 2 + p.y) - pic->height() / 2);
    addChild(pic);
}

// Texts on the light panel take the shop's panel ink, so that they can be read.
void PlayBox::addText(const std::string& text, const TextPlace& t, unsigned ink) {
    auto field = std::make_shared<plat::TextField>(dw(t.width), dh(t.height), text, "GameFont",
                                                   static_cast<int>(dh(t.size)), ink, t.bold);
    field->setX((dw(kDesignW) - dw(t.width)) / 2);
    field->setY(dh(kDesignH / 2 + t.y) - dh(t.height) / 2);
    field->setTouchable(false);
    addChild(field);
    texts_.push_back(field);
}

void PlayBox::addButton(const ButtonPlace& place) {
    auto b =
        std::make_shared<plat::Button>(AssetsManager::getTexture(place.up), "", AssetsManager::getTexture(place.down));
    // `button` finds a button by this name, so it must stay the up picture's name.
    b->setName(place.up);
    b->setScale(place.scale);
    b->setX(dw(kDesignW / 2 + place.x) - b->width() / 2);
    b->setY(dh(kDesignH / 2 + place.y) - b->height() / 2);
    addChild(b);
    buttons_.push_back({b, place.action});
}

PlayBox::Action PlayBox::actionOf(const plat::EventDispatcher* target) const {
    // Buttons are matched by address, so a null target or an object that is not itself one of
    // these buttons gives None.
    for (const BoxButton& b : buttons_)
        if (static_cast<const plat::EventDispatcher*>(b.button.get()) == target) return b.action;
    return Action::None;
}

// The box keeps ownership of the button returned. If two share an up picture, the first one added
// is found.
plat::Button* PlayBox::button(const std::string& upPicture) const {
    for (const BoxButton& b : buttons_)
        if (b.button->name() == upPicture) return b.button.get();
    return nullptr;
}
