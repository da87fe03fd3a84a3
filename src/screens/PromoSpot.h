// Where the shops' screens want the house-advert clip: shown or hidden, its place and scale.
#pragma once
#include <optional>

class PromoSpot {
public:
    // What the screens asked for: the x of the last showing, the y the last screen that named one
    // asked for (a screen that names none leaves it), the scale; stage pixels.
    struct State {
        bool visible = false;
        std::optional<float> x, y;
        std::optional<float> scale;
    };

    // Shows the clip at design x (and y when given), scaled `scale` both ways. The clip's picture
    // is kept whole on the screen, and out from under a drawn advert banner: beside it on its left
    // when there is room, else at the foot of the screen.
    static void show(double designX, std::optional<double> designY, double scale);
    static void hide();
    // Places the clip again as last asked (its picture came in, or a banner appeared).
    static void refresh();
    // What the screens asked for last (tests read it); the clip, once made, follows it.
    static const State& state();
    static void reset();

private:
    static void apply();
};
