// Test access to the level state both shops' play scenes share: PlayScene keeps it private and
// names this class its friend; each shop's probe adds its own floor. Tests read the state here
// and change it only through the few named steps below.
#pragma once

#include "play/PlayScene.h"

class PlaySceneProbe {
public:
    explicit PlaySceneProbe(PlayScene& s) : p_(s) {}

    bool Paused() const { return p_.paused_; }
    bool reachTimeUp() const { return p_.reachTimeUp_; }
    double scored() const { return p_.scored_; }
    double targetScore() const { return p_.targetScore_; }
    const auto& hud() const { return p_.hud_; }
    const auto& box() const { return p_.box_; }

    // Play halts or runs on, as if a box had opened or closed (for a floor built without its set-up).
    void setPaused(bool halted) const { p_.paused_ = halted; }
    // The money earned in this level so far, as if play had earned it (the player's cash stays).
    void setScored(double money) const { p_.scored_ = money; }

private:
    PlayScene& p_;
};
