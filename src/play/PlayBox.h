// One modal box of a play scene of either shop (target, pause, help or exit): panel, pictures, texts, buttons.
#pragma once
#include <memory>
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
    // Whose pictures the box shows.
    enum class Shop { Dress, Jewel };

    // The dress shop's help text.
    static const char* helpText();
    // Lets go of the cached pictures of a shop's exit box.
    static void releaseExitPictures(Shop shop);

    // Builds the box of `kind`, centred on the design screen; the target box shows level and target.
    PlayBox(Kind kind, int level, int target, Shop shop = Shop::Dress);

    // What a box button does, whichever shop's pictures it shows.
    enum class Action { None, Ok, Menu, Continue, Back, Yes, No };

    // A button of the box with the action given to it when it was made.
    struct BoxButton {
        std::shared_ptr<plat::Button> button;
        Action action;
    };

    Kind kind() const { return kind_; }
    // The action of the box button that `target` is (None for anything else).
    Action actionOf(const plat::EventDispatcher* target) const;
    // The box's buttons by their up picture ("ok_01", "menu_001", "continue_01", "back_01",
    // "yes_01", "No_01"; "jewelok_0001", "jewelmenu_0001", "jewelcontinue_0001", "jewelback_0001",
    // "jewelyes_0001", "jewelno_0001"); nullptr when the box has no such button.
    plat::Button* button(const std::string& upPicture) const;
    const std::vector<BoxButton>& buttons() const { return buttons_; }
    const std::vector<std::shared_ptr<plat::TextField>>& texts() const { return texts_; }

private:
    void buildDress(int level, int target);
    void buildJewel(int level, int target);
    void addPanel(float scaleX, float scaleY, const char* picture = "upgradebox");
    void addPicture(const std::string& name, float designY);
    void addText(const std::string& text, float designY, float w, float h, int size, unsigned ink, bool bold = false);
    void addButton(Action action, const std::string& up, const std::string& down, float designX, float designY,
                   float scale = 1);

    Kind kind_;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;  // the panel, device units
    std::vector<BoxButton> buttons_;
    std::vector<std::shared_ptr<plat::TextField>> texts_;
};
