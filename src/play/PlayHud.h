// A play scene's HUD, in either shop's pictures: four labels with their values on the scene, four buttons by the strip.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace plat {
class Button;
class Sprite;
class TextField;
}  // namespace plat

class PlayHud {
public:
    // The button pictures (up and pressed) of a shop's HUD, and whether its texts are bold.
    struct Pictures {
        struct Pair {
            const char* up;
            const char* down;
        };
        Pair menu, help, pause, soundOff, soundOn;
        bool boldTexts = false;
    };

    // Texts go on `scene` above every layer (not touchable); buttons into `buttonLayer`.
    PlayHud(plat::Sprite& scene, plat::Sprite& buttonLayer, int level, const Pictures& pictures);

    // Seconds left, cash and "scored/target".
    void refresh(int secondsLeft, double cash, double scored, double target);
    // The sound button's pictures for the sound switch's state.
    void showSound(bool soundOn);
    // The music follows the sound switch, and the button shows its state.
    void followSound(bool soundOn);

    std::shared_ptr<plat::Button> menu, help, sound, pause;
    // Labels then values, left to right: Level, Earned, Cash, Timer.
    std::vector<std::shared_ptr<plat::TextField>> texts;

    // Removes the texts and buttons from wherever they are.
    void remove();

    static std::string number(double v);

private:
    std::shared_ptr<plat::TextField> value(int i) const { return texts[4 + i]; }
    std::string shown_[3];
    const Pictures& pictures_;
};
