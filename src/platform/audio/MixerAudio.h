// Audio on SDL_mixer: effects on a pool of channels, the music looped by the mixer itself.
#pragma once
#include <map>
#include <string>

#include "platform/audio/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace plat {

class MixerAudio : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool loadEffect(const std::string& name, const std::string& path) override;
    void playEffect(const std::string& name) override;
    void playMusic(const std::string& path) override;
    void stopMusic() override;
    bool musicPlaying() const override { return musicOn_; }

    // No device could be opened: everything is accepted and nothing is heard.
    bool silent() const { return !open_; }
    // Channels playing an effect right now (0 when silent).
    int busyChannels() const;

    static constexpr int kChannels = 16;

private:
    bool ownsSubsystem_ = false;
    bool open_ = false;
    bool musicOn_ = false;
    std::map<std::string, Mix_Chunk*> effects_;  // nullptr when silent or unreadable
    Mix_Music* music_ = nullptr;
};

}  // namespace plat
