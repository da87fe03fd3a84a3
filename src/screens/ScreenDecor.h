// Building blocks of both shops' screens: design-unit placing, pictures, texts, buttons and the menu decors.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plat {
class Button;
class DisplayObjectContainer;
class Image;
class Sprite;
class TextField;
}  // namespace plat

class ScreenDecor {
public:
    // The colour of texts drawn on the light panel.
    static constexpr std::uint32_t kPanelInk = 0x8A2D55;
    // The same on the jewellery shop's light lilac panel.
    static constexpr std::uint32_t kJewelInk = 0x56287E;

    // 480 x 320 design units to stage pixels.
    static float dw(double v);
    static float dh(double v);

    // The atlas picture `name` at design place (x, y), added to `parent`.
    static std::shared_ptr<plat::Image> picture(plat::DisplayObjectContainer& parent, const std::string& name, double x,
                                                double y);
    // A button with up and down pictures at design place (x, y), uniform scale `scale`.
    static std::shared_ptr<plat::Button> button(plat::DisplayObjectContainer& parent, const std::string& up,
                                                const std::string& down, double x, double y, float scale = 1);
    // A bold "GameFont" text in a design box at (x, y) of w x h, `size` design units high.
    static std::shared_ptr<plat::TextField> text(plat::DisplayObjectContainer& parent, const std::string& words,
                                                 double x, double y, double w, double h, double size,
                                                 std::uint32_t color = 0xffffff);
    // Steps a wrapped text's size down, a pixel at a time, while its lines do not fit its box (on a
    // screen class less wide than the design screen for its height it wraps into more lines).
    static void fitInBox(plat::TextField& t);
    // The flattened backdrop `name` in a layer of its own (drawn opaque on every screen class).
    static std::shared_ptr<plat::Sprite> backdrop(plat::DisplayObjectContainer& parent,
                                                  const std::string& name = "menu_bg");
    // The backdrop, the two top curtains, the dress on the right and the stand on the left, at
    // the places the menu's intro ends with.
    static void menuDecor(plat::DisplayObjectContainer& parent);
    // The jewellery menu's decor: backdrop, curtain, stand, the ornament box at the bottom right
    // when asked, and the sand on the left.
    static void jewelDecor(plat::DisplayObjectContainer& parent, bool ornamentBox);
    // The same with the ornament box (the jewellery end screens).
    static void jewelEndDecor(plat::DisplayObjectContainer& parent) { jewelDecor(parent, true); }
    // The panel `name` centred on the design point (cx, cy), scaled sx x sy.
    static std::shared_ptr<plat::Image> panel(plat::DisplayObjectContainer& parent, double cx, double cy, float sx,
                                              float sy, const std::string& name = "upgradebox");
    // Flips the sound switch of a menu: the music follows it; the old button goes and
    // `rebuild` makes the new one in its place.
    static void switchSound(std::shared_ptr<plat::Button>& button, const std::function<void()>& rebuild);
    // The decimal text of an amount: "400", "2.5".
    static std::string amount(double v);
};
