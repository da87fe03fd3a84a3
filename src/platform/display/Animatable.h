// Something the animation clock advances: clips, tweens, delayed calls.
#pragma once

namespace plat {

class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
    // True once the clock may drop it (a finished tween or delayed call).
    virtual bool isFinished() const { return false; }
};

}  // namespace plat
