// One modal box of a play scene of either shop (target, pause, help or exit): panel, pictures, texts, buttons.
#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace plat {
class Button;
class EventDispatcher;
class TextField;
}  // namespace plat

class PlayBox : public plat::Sprite {
public:
    enum class Kind { Target, Pause, Help, Exit };
    // What a box button does, whichever shop's pictures it shows.
    enum class Action { None, Ok, Menu, Continue, Back, Yes, No };

    // Where a box puts its parts: each by its centre, in design units from the centre of the screen.
    struct PicturePlace {
        const char* name;
        float y;
    };
    struct TextPlace {
        enum class Says { Level, Target, Given };  // "Level n", "Target n", or the text `given`
        Says says;
        float y, width, height;
        int size;
        bool bold = false;
        const char* given = nullptr;
    };
    struct ButtonPlace {
        Action action;
        const char* up;
        const char* down;
        float x, y;
        float scale = 1;
    };
    // One box in a shop's pictures: its panel and scale, then its pictures, texts and buttons (drawn
    // in that order).
    struct Layout {
        const char* panel;
        float scaleX, scaleY;
        std::span<const PicturePlace> pictures = {};
        std::span<const TextPlace> texts = {};
        std::span<const ButtonPlace> buttons = {};
    };
    // A shop's four boxes, the ink of their texts on its panel, and the pictures let go of when its
    // exit box is answered.
    struct Looks {
        Layout target, pause, help, exit;
        unsigned ink;
        std::span<const char* const> exitPictures;

        const Layout& of(Kind kind) const;
    };

    // Lets go of the cached pictures of a shop's exit box.
    static void releaseExitPictures(const Looks& looks);

    // Builds the box of `kind` in a shop's looks, centred on the design screen; the target box
    // shows level and target.
    PlayBox(Kind kind, int level, int target, const Looks& looks);

    // A button of the box with the action given to it when it was made.
    struct BoxButton {
        std::shared_ptr<plat::Button> button;
        Action action;
    };

    Kind kind() const { return kind_; }
    // The action of the box button that `target` is (None for anything else).
    Action actionOf(const plat::EventDispatcher* target) const;
    // The box's button by its up picture; nullptr when the box has no such button.
    plat::Button* button(const std::string& upPicture) const;
    const std::vector<BoxButton>& buttons() const { return buttons_; }
    const std::vector<std::shared_ptr<plat::TextField>>& texts() const { return texts_; }

private:
    void addPanel(const Layout& layout);
    void addPicture(const PicturePlace& p);
    void addText(const std::string& text, const TextPlace& t, unsigned ink);
    void addButton(const ButtonPlace& b);

    Kind kind_;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;  // the panel, device units
    std::vector<BoxButton> buttons_;
    std::vector<std::shared_ptr<plat::TextField>> texts_;
};
