// Test access to the level state both shops' play scenes share: PlayScene keeps it private and
// names this class its friend; each shop's probe adds its own floor.
#pragma once

#include "play/PlayScene.h"

class PlaySceneProbe {
public:
    explicit PlaySceneProbe(PlayScene& s) : p_(s) {}

    bool& Paused() const { return p_.paused_; }
    auto& reachTimeUp() const { return p_.reachTimeUp_; }
    auto& scored() const { return p_.scored_; }
    auto& targetScore() const { return p_.targetScore_; }
    auto& clock() const { return p_.clock_; }
    auto& hud() const { return p_.hud_; }
    auto& box() const { return p_.box_; }

private:
    PlayScene& p_;
};
