// The loudest moments of play at the mixer's own volumes: the music's strongest passage with as
// many of the loudest effects as may sound at once never reaches full scale.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/MixerAudio.h"

namespace {

std::string media(const std::string& name) { return std::string(LISSELLE_MEDIA_DIR) + "/" + name; }

// A sound as the mixer holds it: converted to the device's rate and channels, 16-bit interleaved.
std::vector<int16_t> converted(const std::string& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(media(file).c_str());
    if (!chunk) return {};
    const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
    std::vector<int16_t> out(s, s + chunk->alen / sizeof(int16_t));
    Mix_FreeChunk(chunk);
    return out;
}

// The index of the sample that goes furthest in the direction `sign` (+1 or -1), or furthest
// either way when `sign` is 0.
std::size_t strongest(const std::vector<int16_t>& s, int sign = 0) {
    std::size_t best = 0;
    auto reach = [sign](int v) { return sign == 0 ? std::abs(v) : sign * v; };
    for (std::size_t i = 1; i < s.size(); ++i)
        if (reach(s[i]) > reach(s[best])) best = i;
    return best;
}

bool fullScale(int16_t v) { return v == INT16_MAX || v == INT16_MIN; }

double dbfs(int v) { return 20 * std::log10(std::abs(v) / 32768.0); }

class SoundMix : public testing::Test {
protected:
    void SetUp() override {
        if (!SDL_getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = std::make_unique<plat::MixerAudio>();
        ASSERT_FALSE(audio->silent()) << "the dummy audio device opens";
        int rate = 0, channels = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        ASSERT_EQ(format, AUDIO_S16SYS);
        ASSERT_GE(channels, 1);
        frame = static_cast<std::size_t>(channels);
    }
    std::unique_ptr<plat::MixerAudio> audio;
    Uint16 format = 0;
    std::size_t frame = 1;  // samples per frame
};

TEST_F(SoundMix, TheLoudestEffectsOverTheLoudestMusicNeverClip) {
    // What the mixer does in play: its channel count bounds the effects that sound together, and
    // every channel and the music play at the volumes it set.
    const int channels = Mix_AllocateChannels(-1);
    const int musicVolume = Mix_VolumeMusic(-1);
    const int effectVolume = Mix_Volume(0, -1);
    for (int c = 0; c < channels; ++c) ASSERT_EQ(Mix_Volume(c, -1), effectVolume) << "channel " << c;
    ASSERT_GT(musicVolume, 0);
    ASSERT_GT(effectVolume, 0);

    const std::vector<int16_t> music = converted("VideoGameChildishHero.wav");
    ASSERT_FALSE(music.empty());
    const std::size_t musicPeak = strongest(music);
    // The figures go with any failure below, and into the XML report of a run that asks for one.
    std::ostringstream levels;
    levels << "music peak " << dbfs(music[musicPeak]) << " dBFS at volume " << musicVolume << ", " << channels
           << " effects at volume " << effectVolume;
    SCOPED_TRACE(levels.str());
    RecordProperty("levels", levels.str());

    // Each effect as often as there are channels (the same effect may sound several times at
    // once, a bubble's pop always twice), started together so their peaks coincide, and laid on
    // the music so that those peaks fall on the music's strongest sample of the same sign: no
    // moment of play adds up to more.
    int loudest = 0;
    for (const char* name : {"BEEP1B", "dollar", "door1", "KYA_F", "E_F", "pressbtn", "pickingspells", "SCALES"}) {
        SCOPED_TRACE(name);
        const std::vector<int16_t> effect = converted(std::string(name) + ".wav");
        ASSERT_FALSE(effect.empty());
        const std::size_t peak = strongest(effect);
        const int sign = effect[peak] < 0 ? -1 : 1;
        // The music's strongest sample in that direction, in the same channel of its frame.
        std::size_t on = 0;
        for (std::size_t i = peak % frame; i < music.size(); i += frame)
            if (sign * music[i] > sign * music[on]) on = i;
        // The passage of the music under the effect; the track loops, so it may wrap round.
        const long long n = static_cast<long long>(music.size());
        const long long first = static_cast<long long>(on) - static_cast<long long>(peak);
        std::vector<int16_t> mix(effect.size(), 0), passage(effect.size());
        for (std::size_t i = 0; i < effect.size(); ++i)
            passage[i] = music[static_cast<std::size_t>(((first + static_cast<long long>(i)) % n + n) % n)];
        const auto bytes = static_cast<Uint32>(effect.size() * sizeof(int16_t));
        SDL_MixAudioFormat(reinterpret_cast<Uint8*>(mix.data()), reinterpret_cast<const Uint8*>(passage.data()), format,
                           bytes, musicVolume);
        for (int k = 0; k < channels; ++k)
            SDL_MixAudioFormat(reinterpret_cast<Uint8*>(mix.data()), reinterpret_cast<const Uint8*>(effect.data()),
                               format, bytes, effectVolume);
        const auto atFull = std::count_if(mix.begin(), mix.end(), fullScale);
        const int top = mix[strongest(mix)];
        EXPECT_EQ(atFull, 0) << channels << " x " << name << " over the music reach " << dbfs(top) << " dBFS";
        loudest = std::max(loudest, std::abs(static_cast<int>(top)));
    }
    RecordProperty("loudest mix dBFS", std::to_string(dbfs(loudest)));
}

}  // namespace
