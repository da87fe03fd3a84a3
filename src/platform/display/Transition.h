// Easing curves for tweens: ratio of time (0..1) to ratio of change.
#pragma once
#include <string_view>

namespace plat {

enum class Transition {
    Linear,
    EaseIn,
    EaseOut,
    EaseInOut,
    EaseOutIn,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce
};

// `ratio` is clamped to 0..1; the result starts at 0 and ends at 1 (and may overshoot between).
double ease(Transition transition, double ratio);
// "linear", "easeIn", "easeOut", ... "easeInOutBounce"; Linear (and a trace line) when unknown.
Transition transitionByName(std::string_view name);

}  // namespace plat
