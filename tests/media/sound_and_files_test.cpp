// Sounds, music, fonts, splash and advert pictures are where the game looks for them, in usable shape.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include "MediaFiles.h"

using namespace mediatest;

namespace {
std::string media(const std::string& name) { return std::string(LISSELLE_MEDIA_DIR) + "/" + name; }
int peak(const Wav& w) {
    int p = 0;
    for (int16_t s : w.samples) p = std::max(p, std::abs(int(s)));
    return p;
}
}  // namespace

TEST(SoundTest, EffectsAreShortAudibleMonoWavs) {
    struct Case {
        const char* name;
        double minSeconds, maxSeconds;
    };
    const std::vector<Case> cases = {
        {.name = "BEEP1B", .minSeconds = 0.05, .maxSeconds = 0.3},
        {.name = "dollar", .minSeconds = 0.3, .maxSeconds = 0.8},
        {.name = "door1", .minSeconds = 0.4, .maxSeconds = 1.0},
        {.name = "KYA_F", .minSeconds = 0.25, .maxSeconds = 0.8},
        {.name = "E_F", .minSeconds = 0.25, .maxSeconds = 0.8},
        {.name = "pressbtn", .minSeconds = 0.03, .maxSeconds = 0.2},
        {.name = "pickingspells", .minSeconds = 1.0, .maxSeconds = 2.0},
        {.name = "SCALES", .minSeconds = 1.0, .maxSeconds = 2.0},
    };
    for (const Case& c : cases) {
        const Wav w = readWav(media(std::string(c.name) + ".wav"));
        EXPECT_EQ(w.rate, 22050) << c.name;
        EXPECT_EQ(w.channels, 1) << c.name;
        EXPECT_EQ(w.bits, 16) << c.name;
        const double seconds = double(w.samples.size()) / 22050;
        EXPECT_GE(seconds, c.minSeconds) << c.name;
        EXPECT_LE(seconds, c.maxSeconds) << c.name;
        EXPECT_GT(peak(w), 8000) << c.name << " is too quiet";
    }
    // The bubble pop is played twice in one frame: doubled it must still not clip.
    EXPECT_LT(2 * peak(readWav(media("pressbtn.wav"))), 32767);
}

TEST(SoundTest, MusicLoopsWithoutAJump) {
    const Wav w = readWav(media("VideoGameChildishHero.wav"));
    ASSERT_EQ(w.rate, 22050);
    ASSERT_EQ(w.channels, 1);
    const double seconds = double(w.samples.size()) / w.rate;
    EXPECT_GE(seconds, 30.0);
    EXPECT_LE(seconds, 60.0);
    // Seamless: the step from the last sample to the first is no bigger than the steps inside the track.
    int largestStep = 0;
    for (size_t i = 1; i < w.samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(int(w.samples[i]) - int(w.samples[i - 1])));
    EXPECT_LE(std::abs(int(w.samples.front()) - int(w.samples.back())), largestStep);
    // And it plays right up to its end: the last second is not silence.
    double energy = 0;
    for (size_t i = w.samples.size() - 22050; i < w.samples.size(); ++i) energy += std::abs(int(w.samples[i]));
    EXPECT_GT(energy / 22050, 500);
}

TEST(FilesTest, FontsSplashAdvertPicturesAndContactSheetsArePresent) {
    struct Font {
        const char* file;
        std::string magic;
    };
    for (const Font& f : {Font{.file = "fonts/GameFont.ttf", .magic = std::string("\0\1\0\0", 4)},
                          Font{.file = "fonts/GameFont1.ttf", .magic = std::string("\0\1\0\0", 4)},
                          Font{.file = "fonts/Ubuntu.otf", .magic = "OTTO"}})
        EXPECT_EQ(readFile(media(f.file)).substr(0, 4), f.magic) << f.file;
    const auto [sw, sh] = pngSize(media("splash_bg.png"));
    EXPECT_EQ(sw, 768);
    EXPECT_EQ(sh, 1024);  // portrait: the game turns it a quarter turn to fill the landscape screen
    for (const char* ad : {"ad_card.png", "ad_banner.png"}) {
        const auto [w, h] = pngSize(media(ad));
        EXPECT_GT(w, h) << ad;
    }
    // One contact sheet per atlas sheet for review, in the build folder (not shipped with the media).
    for (const std::string& sheet : kSheets) {
        const auto [w, h] = pngSize(std::string(LISSELLE_BUILD_DIR) + "/contact/" + sheet);
        EXPECT_GT(w * h, 0) << "contact sheet of " << sheet;
    }
}
