// Animates properties of a display object from their values at the start to end values.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Animatable.h"
#include "platform/display/Transition.h"

namespace plat {

class DisplayObject;

enum class TweenProperty { X, Y, Alpha, ScaleX, ScaleY, Scale, Rotation };

class Tween : public Animatable {
public:
    // Holds its target weakly: a tween whose object is gone ends without completing.
    Tween(const std::shared_ptr<DisplayObject>& target, double seconds, Transition transition = Transition::Linear);

    Tween& animate(TweenProperty property, float endValue);
    Tween& moveTo(float x, float y);
    Tween& fadeTo(float alpha);
    Tween& scaleTo(float scale);
    Tween& setDelay(double seconds);
    Tween& onStart(std::function<void()> fn);
    Tween& onUpdate(std::function<void()> fn);
    Tween& onComplete(std::function<void()> fn);

    // The start values are read when the delay has passed.
    void advanceTime(double seconds) override;
    bool isFinished() const override;
    bool isComplete() const { return complete_; }
    // The target, or nullptr once it is gone.
    DisplayObject* target() const;
    bool targets(const DisplayObject* object) const;
    double totalTime() const { return total_; }
    double currentTime() const { return current_; }
    double delay() const { return delay_; }
    Transition transition() const { return transition_; }

private:
    struct Track {
        TweenProperty property;
        float start;
        float end;
    };
    void begin(DisplayObject& target);
    void apply(DisplayObject& target, double ratio);

    std::weak_ptr<DisplayObject> target_;
    const DisplayObject* rawTarget_;
    double total_;
    Transition transition_;
    double delay_ = 0;
    double current_ = 0;  // seconds after the delay
    bool started_ = false;
    bool complete_ = false;
    bool lost_ = false;
    std::vector<Track> tracks_;
    std::function<void()> onStart_, onUpdate_, onComplete_;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace plat
