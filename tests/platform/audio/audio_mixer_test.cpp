// Audio on the mixer: overlapping effects and a looping track, and silence without a device.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/MixerAudio.h"
#include "support/TempDir.h"
#include "support/TraceLines.h"

namespace {

using plat::MixerAudio;

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* before = std::getenv(name);
        had_ = before != nullptr;
        if (had_) saved_ = before;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (had_)
            ::setenv(name_, saved_.c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    bool had_ = false;
    std::string saved_;
};

// Sends what the process writes to stderr into a file while the object lives; lines() reads it back.
class StderrCapture {
public:
    explicit StderrCapture(std::string path) : path_(std::move(path)) {
        std::fflush(stderr);
        saved_ = ::dup(2);
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~StderrCapture() { restore(); }
    std::vector<std::string> lines() {
        restore();
        std::ifstream in(path_);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    std::string path_;
    int saved_ = -1;
};

// A mono 16-bit WAV of a tone, long enough to be still playing when the test looks.
void writeTone(const std::string& path, double seconds) {
    const std::uint32_t rate = 22050;
    const std::uint32_t samples = static_cast<std::uint32_t>(rate * seconds);
    auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    u32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);
    u16(out, 1);
    u32(out, rate);
    u32(out, rate * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.05))));
}

class AudioTest : public testing::Test {
protected:
    testsupport::TempDir dir;
    std::string effect = dir.file("BEEP1B.wav");
    std::string music = dir.file("music.wav");
    void SetUp() override {
        writeTone(effect, 5.0);
        writeTone(music, 5.0);
    }
};

TEST_F(AudioTest, EffectsOverlapAndMusicLoopsUntilStopped) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    MixerAudio audio;
    ASSERT_FALSE(audio.silent());
    EXPECT_TRUE(audio.loadEffect("BEEP1B", effect));
    EXPECT_TRUE(audio.loadEffect("BEEP1B", "/no/such/file.wav"));  // the first load stays
    EXPECT_FALSE(audio.loadEffect("missing", dir.file("missing.wav")));

    audio.playEffect("BEEP1B");
    audio.playEffect("BEEP1B");
    audio.playEffect("BEEP1B");
    audio.playEffect("missing");
    audio.playEffect("never-loaded");
    EXPECT_EQ(audio.busyChannels(), 3);
    // No more effects sound together than the mixer has channels: the rest are skipped.
    for (int i = 0; i < MixerAudio::kChannels; ++i) audio.playEffect("BEEP1B");
    EXPECT_EQ(audio.busyChannels(), MixerAudio::kChannels);

    audio.playMusic(music);
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_TRUE(Mix_PlayingMusic());
    audio.playMusic(music);  // restarting replaces the track
    EXPECT_TRUE(Mix_PlayingMusic());
    audio.stopMusic();
    EXPECT_FALSE(audio.musicPlaying());
    EXPECT_FALSE(Mix_PlayingMusic());
    audio.stopMusic();

    audio.playMusic(dir.file("missing.wav"));
    EXPECT_FALSE(audio.musicPlaying());
}

TEST_F(AudioTest, WithoutADeviceEverythingIsSilentAndHarmless) {
    if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "audio already started in this process";
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
        MixerAudio audio;
        EXPECT_TRUE(audio.silent());
        EXPECT_TRUE(audio.loadEffect("BEEP1B", effect));
        audio.playEffect("BEEP1B");
        audio.playEffect("unknown");
        EXPECT_EQ(audio.busyChannels(), 0);
        audio.playMusic(music);
        EXPECT_TRUE(audio.musicPlaying());  // the game's state stays consistent
        audio.stopMusic();
        EXPECT_FALSE(audio.musicPlaying());
    }
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
}

// A machine without a sound card: the sound library's own error lines stay off stderr and the
// failure is told by our one trace line.
TEST_F(AudioTest, WithoutASoundCardOnlyOurOneLineIsPrinted) {
    if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "audio already started in this process";
    for (const char* driver : {"alsa", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        ScopedEnv env("SDL_AUDIODRIVER", driver);
        StderrCapture err(dir.file("stderr.txt"));
        const testsupport::TraceLines traces;
        bool silent = false;
        {
            MixerAudio audio;
            silent = audio.silent();
        }
        const std::vector<std::string> lines = err.lines();
        std::ostringstream all;
        for (const auto& l : lines) all << l << "\n";
        EXPECT_TRUE(lines.empty()) << all.str();  // nothing of the library's own
        const std::string ours = traces.text();
        if (silent) {
            ASSERT_EQ(std::count(ours.begin(), ours.end(), '\n'), 1) << ours;
            EXPECT_EQ(ours.rfind("audio: no sound", 0), 0u) << ours;
        } else {
            EXPECT_EQ(ours, "");  // a machine with a card: nothing to tell
        }
    }
}

}  // namespace
