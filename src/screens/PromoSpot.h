// Where the shops' screens want the house-advert clip: shown or hidden, its place and scale.
#pragma once
#include <optional>

class PromoSpot {
public:
    struct State {
        bool visible = false;
        std::optional<float> x, y;  // stage pixels; empty = left as it is
        std::optional<float> scale;
    };

    // Shows the clip at design x (and y when given), scaled `scale` both ways.
    static void show(double designX, std::optional<double> designY, double scale);
    // The same, but moved left as far as needed for the clip's picture to stay on the screen.
    static void showInside(double designX, std::optional<double> designY, double scale);
    static void hide();
    // What the screens asked for last (tests read it); the clip, once made, follows it.
    static const State& state();
    static void reset();

private:
    static void apply();
};
