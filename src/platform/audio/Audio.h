// Sound for the game: named effects that may overlap, and one music track that loops.
#pragma once
#include <memory>
#include <string>

namespace plat {

class Audio {
public:
    virtual ~Audio() = default;

    // Loads the effect once under `name` (a second load of the same name is ignored).
    virtual bool loadEffect(const std::string& name, const std::string& path) = 0;
    // Plays the effect from its start on a free channel; unknown names play nothing.
    virtual void playEffect(const std::string& name) = 0;
    // Starts the track from its beginning, looping until stopMusic().
    virtual void playMusic(const std::string& path) = 0;
    virtual void stopMusic() = 0;
    // Whether a track was started and not stopped (also when there is no device to hear it).
    virtual bool musicPlaying() const = 0;

    // The mixer on the audio device; silent, and harmless, when there is none.
    static std::shared_ptr<Audio> createDefault();
};

}  // namespace plat
