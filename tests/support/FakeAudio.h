// Audio for tests: it records what was asked for, as lines like "effect BEEP1B".
#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"

namespace plat {

// Writes each load, play and stop call as a line in a log that tests read back, with the set of
// loaded names deciding how a played effect is logged.
class FakeAudio : public Audio {
public:
    bool loadEffect(const std::string& name, const std::string& path) override {
        // A repeated name adds no line, even with another path.
        if (loaded_.insert(name).second) log_.push_back("load " + name + " " + path);
        return true;
    }
    void playEffect(const std::string& name) override {
        log_.push_back(loaded_.count(name) ? "effect " + name : "unknown " + name);
    }
    void playMusic(const std::string& path) override {
        playing_ = true;
        log_.push_back("music " + path);
    }
    void stopMusic() override {
        playing_ = false;
        log_.push_back("stop music");
    }
    bool musicPlaying() const override { return playing_; }

    const std::vector<std::string>& log() const { return log_; }
    // Loaded names and the playing state survive, so effects needn't be loaded again.
    void clear() { log_.clear(); }

private:
    std::set<std::string> loaded_;
    std::vector<std::string> log_;
    bool playing_ = false;
};

}  // namespace plat
