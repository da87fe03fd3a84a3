/*
 * Maps a time ratio to a change ratio through a table of curve functions. ease() limits the ratio,
 * picks the row by the enum's value and runs either one curve or two joined at the middle;
 * transitionByName() searches the same table by text. The curve functions expect input within
 * 0..1, which ease() ensures.
 */
#include "platform/display/Transition.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/app/Trace.h"

namespace plat {
namespace {

constexpr double backOvershoot = 1.70158;
constexpr double elasticPeriod = 0.3;

double easeIn(double r) { return r * r * r; }
// easeIn turned about the middle: at r = 0.5, i is -0.5, giving 0.875 where easeIn gives 0.125.
double easeOut(double r) {
    const double i = r - 1;
    return i * i * i + 1;
}
double inBack(double r) { return r * r * ((backOvershoot + 1) * r - backOvershoot); }
double outBack(double r) {
    const double i = r - 1;
    return i * i * ((backOvershoot + 1) * i + backOvershoot) + 1;
}

double inElastic(double r) {
    // The ends are returned exactly; at r = 0 the formula would give about -0.0005 instead of 0.
    if (r <= 0 || r >= 1) return r;
    const double s = elasticPeriod / 4, i = r - 1;
    return -std::pow(2.0, 10 * i) * std::sin((i - s) * 2 * std::numbers::pi / elasticPeriod);
}

double outElastic(double r) {
    if (r <= 0 || r >= 1) return r;
    const double s = elasticPeriod / 4;
    return std::pow(2.0, -10 * r) * std::sin((r - s) * 2 * std::numbers::pi / elasticPeriod) + 1;
}

// Four parabola pieces that meet at 1, at r = 1/d, 2/d and 2.5/d; the later ones dip to 0.75,
// 0.9375 and 0.984375 in between.
double outBounce(double r) {
    constexpr double k = 7.5625, d = 2.75;
    if (r < 1 / d) return k * r * r;
    if (r < 2 / d) {
        r -= 1.5 / d;
        return k * r * r + 0.75;
    }
    if (r < 2.5 / d) {
        r -= 2.25 / d;
        return k * r * r + 0.9375;
    }
    r -= 2.625 / d;
    return k * r * r + 0.984375;
}
double inBounce(double r) { return 1 - outBounce(1 - r); }

// First half by `first`, second half by `second`, each squeezed into its half.
double combined(double (*first)(double), double (*second)(double), double r) {
    // With easeIn and easeOut, r = 0.25 gives 0.5 * 0.125 = 0.0625 and r = 0.75 gives 0.5 * 0.875
    // + 0.5 = 0.9375.
    return r < 0.5 ? 0.5 * first(2 * r) : 0.5 * second(2 * r - 1) + 0.5;
}

double linear(double r) { return r; }

struct Curve {
    const char* name;
    Transition transition;
    double (*fn)(double);
    double (*second)(double);  // set for the two-part curves
};

// Rows must stay in the order of the Transition enum, since ease() indexes by its value.
const Curve curves[] = {
    {"linear", Transition::Linear, linear, nullptr},
    {"easeIn", Transition::EaseIn, easeIn, nullptr},
    {"easeOut", Transition::EaseOut, easeOut, nullptr},
    {"easeInOut", Transition::EaseInOut, easeIn, easeOut},
    {"easeOutIn", Transition::EaseOutIn, easeOut, easeIn},
    {"easeInBack", Transition::EaseInBack, inBack, nullptr},
    {"easeOutBack", Transition::EaseOutBack, outBack, nullptr},
    {"easeInOutBack", Transition::EaseInOutBack, inBack, outBack},
    {"easeInElastic", Transition::EaseInElastic, inElastic, nullptr},
    {"easeOutElastic", Transition::EaseOutElastic, outElastic, nullptr},
    {"easeInOutElastic", Transition::EaseInOutElastic, inElastic, outElastic},
    {"easeInBounce", Transition::EaseInBounce, inBounce, nullptr},
    {"easeOutBounce", Transition::EaseOutBounce, outBounce, nullptr},
    {"easeInOutBounce", Transition::EaseInOutBounce, inBounce, outBounce},
};

}  // namespace

double ease(Transition transition, double ratio) {
    // NaN is caught first because std::clamp would pass it through.
    const double r = std::isnan(ratio) ? 0.0 : std::clamp(ratio, 0.0, 1.0);
    const Curve& c = curves[static_cast<int>(transition)];
    return c.second ? combined(c.fn, c.second, r) : c.fn(r);
}

Transition transitionByName(std::string_view name) {
    for (const Curve& c : curves)
        if (name == c.name) return c.transition;
    trace("unknown transition \"" + std::string(name) + "\", using linear");
    return Transition::Linear;
}

}  // namespace plat
