// Audio on SDL_mixer: effects on a pool of channels, the music looped by the mixer itself.
#pragma once
#include <map>
#include <string>

#include "platform/audio/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;  // NOLINT(bugprone-reserved-identifier): the mixer library's own name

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

    // Effects that may sound at once, enough for the busiest moments of play; one asked for
    // while all are busy is skipped.
    static constexpr int kChannels = 5;
    // Volumes of 0..kFullVolume, so that the music and every channel at full scale together still
    // stay within full scale: nothing the mixer adds up ever clips. The music sits just above one
    // effect, so effects stand out over it.
    static constexpr int kFullVolume = 128;
    static constexpr int kMusicVolume = 23;
    static constexpr int kEffectVolume = 21;
    static_assert(kMusicVolume + kChannels * kEffectVolume <= kFullVolume);

private:
    bool ownsSubsystem_ = false;
    bool open_ = false;
    bool musicOn_ = false;
    std::map<std::string, Mix_Chunk*> effects_;  // nullptr when silent or unreadable
    Mix_Music* music_ = nullptr;
};

}  // namespace plat
