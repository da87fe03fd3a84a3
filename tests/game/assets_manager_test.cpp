/*
 * Drives the static AssetsManager through small generated sheets and compares names, cut sizes,
 * load order and traces with exact values. The manager, the device profile and Main::soundOn are
 * shared by the whole process, so the fixtures put them back before and after each test. Sheet
 * tests install a TinySheets set, start the first phase with initialiseAtlas and go on to the
 * second through loadImage("image3.png"), with hooks and captured trace lines as witnesses. Sound
 * tests put a FakeAudio in place and read its log. The last test loads a damaged picture in a
 * time-limited child process.
 */
#include "AssetsManager.h"
#include "Main.h"
#include "TinySheets.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"
#include "support/Bounded.h"
#include "support/FakeAudio.h"
#include "support/FileBytes.h"
#include "support/PictureBytes.h"
#include "support/TraceLines.h"
#include "utils/DeviceManager.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

namespace {

using Regions = std::map<std::string, std::vector<TinyRegion>>;

// Regions are x, y, width, height within a sheet. Several names are chosen for one test: "dup"
// sits in two sheets with different sizes, so a replaced descriptor shows in the cut's width; the
// "late" frames run across image3.png and image4.png, so the list is complete only when both are
// in; "tiny" scales to less than one pixel on the smaller screens.
Regions standardRegions() {
    return {
        {"image1.png",
         {{"menu_bg", 0, 0, 64, 48},
          {"loader0001", 0, 0, 8, 8},
          {"loader0002", 8, 0, 8, 8},
          {"loader0003", 16, 0, 8, 8},
          {"loader0004", 24, 0, 8, 8},
          {"ab1", 0, 0, 4, 4},
          {"ab2", 4, 0, 4, 4},
          {"dup", 0, 0, 16, 16},
          {"tiny", 0, 0, 1, 1}}},
        {"jewelimage1.png", {{"door_0001", 0, 0, 10, 10}, {"door_0002", 10, 0, 10, 10}}},
        {"image2.png",
         {{"x_walk_B_01", 0, 0, 4, 4}, {"x_walk_B_02", 4, 0, 4, 4}, {"1", 0, 0, 2, 2}, {"2", 2, 0, 2, 2}}},
        {"image3.png", {{"dup", 0, 0, 32, 32}, {"late0001", 0, 0, 4, 4}, {"late0002", 4, 0, 4, 4}}},
        {"image4.png", {{"late0003", 0, 0, 4, 4}}},
    };
}

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Loaded sheets and cached cuts live in statics and would leak from one test into the
        // next. The profile is put back too, because cut sizes follow the screen size.
        AssetsManager::reset();
        DeviceManager::overrideProfile(DeviceManager::loadDesktopDefaults());
    }
    void TearDown() override {
        AssetsManager::reset();
        DeviceManager::overrideProfile(DeviceManager::loadDesktopDefaults());
    }
    // Loads phase 1 (and phase 2 when asked); without a running App loads finish at once.
    void loadAll(const TinySheets& sheets, bool phase2) {
        // The sheets must be installed before initialiseAtlas: with no running App the whole phase
        // loads inside that call, so anything set up later would come too late. For the same
        // reason a test sets its hooks before calling loadAll.
        sheets.install();
        AssetsManager::initialiseAtlas();
        // Phase 2 is asked for only once phase 1 is in, as the start-up does.
        if (phase2 && AssetsManager::initialised()) AssetsManager::loadImage("image3.png");
    }
};

// The name keeps the length of the prefix plus the width, and the number's digits take its tail,
// with zeros between. "door_" with width 4 gives nine characters, so 12 becomes "door_0012", while
// 10000 needs five digits and takes the underscore: "door10000". With width 0 the number eats into
// the prefix itself: "abc" and 10 give "a10". A number longer than the whole name stands alone, as
// "ab" and 100 give "100".
TEST(FrameNameTest, NamingRule) {
    struct Case {
        const char* prefix;
        int i;
        int width;
        const char* name;
    };
    const Case cases[] = {
        {.prefix = "door_", .i = 1, .width = 4, .name = "door_0001"},
        {.prefix = "door_", .i = 8, .width = 4, .name = "door_0008"},
        {.prefix = "loader", .i = 4, .width = 4, .name = "loader0004"},
        {.prefix = "door_", .i = 12, .width = 4, .name = "door_0012"},
        {.prefix = "x_walk_B_", .i = 3, .width = 2, .name = "x_walk_B_03"},
        {.prefix = "abc", .i = 1, .width = 0, .name = "ab1"},
        {.prefix = "abc", .i = 2, .width = 0, .name = "ab2"},
        {.prefix = "abc", .i = 10, .width = 0, .name = "a10"},
        {.prefix = "ab", .i = 10, .width = 0, .name = "10"},
        {.prefix = "ab", .i = 100, .width = 0, .name = "100"},
        {.prefix = "", .i = 3, .width = 0, .name = "3"},
        {.prefix = "a", .i = 12, .width = 0, .name = "12"},
        {.prefix = "p", .i = 12345, .width = 2, .name = "12345"},
        {.prefix = "door_", .i = 10000, .width = 4, .name = "door10000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AssetsManager::frameName(c.prefix, c.i, c.width), c.name) << c.prefix << " " << c.i;
}

TEST_F(AssetsTest, FrameListsCachedByPrefixAndDestroySemantics) {
    TinySheets sheets(standardRegions());
    loadAll(sheets, false);
    ASSERT_TRUE(AssetsManager::initialised());

    const auto loader = AssetsManager::getTextures("loader", 4, 4);
    ASSERT_EQ(loader.size(), 4u);
    // Textures are compared by identity, not by content: the list must hold the very objects that
    // getTexture hands out, so a frame is cut once however it is asked for.
    EXPECT_EQ(loader[0], AssetsManager::getTexture("loader0001"));
    EXPECT_EQ(loader[3], AssetsManager::getTexture("loader0004"));
    // Cached by the prefix alone: another count gives the first list.
    EXPECT_EQ(AssetsManager::getTextures("loader", 2, 4), loader);
    // No width is passed, so the number replaces the prefix's last letter and the frames found are
    // "ab1" and "ab2".
    const auto ab = AssetsManager::getTextures("abc", 2);
    ASSERT_EQ(ab.size(), 2u);
    EXPECT_EQ(ab[1], AssetsManager::getTexture("ab2"));

    // After destroyAnimation the frames are the same textures; the list is built anew.
    AssetsManager::destroyAnimation("loader");
    EXPECT_EQ(AssetsManager::getTexture("loader0002"), loader[1]);
    // Two frames instead of four prove that the cached list was dropped, since a surviving one
    // would ignore the new count.
    EXPECT_EQ(AssetsManager::getTextures("loader", 2, 4).size(), 2u);

    // After destroyTexture the next cut is a new texture; the old one stays usable.
    const plat::TexturePtr before = AssetsManager::getTexture("menu_bg");
    AssetsManager::destroyTexture("menu_bg");
    const plat::TexturePtr after = AssetsManager::getTexture("menu_bg");
    // `before` is still held here, so both textures are alive and differing pointers really mean
    // two objects.
    EXPECT_NE(before, after);
    EXPECT_EQ(before->width(), after->width());
    EXPECT_EQ(AssetsManager::getTexture("menu_bg"), after);
    AssetsManager::destroyTexture("no_such_region");  // harmless
}

TEST_F(AssetsTest, MissingNamesGiveEmptyTextureAndUncachedLists) {
    TinySheets sheets(standardRegions());
    loadAll(sheets, false);
    // Capturing starts after the sheets are in, so the text holds just what the lookups trace.
    const testsupport::TraceLines lines;
    const auto missing = AssetsManager::getTexture("no_such_region");
    const auto again = AssetsManager::getTexture("no_such_region");
    const std::string err = lines.text();
    ASSERT_NE(missing, nullptr);
    // The same placeholder object comes back for an unknown name, which lets the checks below
    // recognise a missing frame by comparing with `missing`.
    EXPECT_EQ(missing, again);
    EXPECT_EQ(missing->width(), 1);
    EXPECT_EQ(missing->height(), 1);
    EXPECT_NE(err.find("no_such_region"), std::string::npos);
    // The first and last positions are equal only when the name occurs once, so the second lookup
    // added no trace. The check above rules out the case where both are npos.
    EXPECT_EQ(err.find("no_such_region"), err.rfind("no_such_region")) << "traced once";

    // A name of a later sheet is missing until that sheet is in; its list is not kept.
    EXPECT_FALSE(AssetsManager::hasTexture("late0001"));
    const auto early = AssetsManager::getTextures("late", 3, 4);
    ASSERT_EQ(early.size(), 3u);
    EXPECT_EQ(early[0], missing);
    // Asking for image3.png also brings in the sheets after it, which is why image4.png, the home
    // of "late0003", is in on the next line.
    AssetsManager::loadImage("image3.png");
    ASSERT_TRUE(AssetsManager::sheetLoaded("image4.png"));
    const auto full = AssetsManager::getTextures("late", 3, 4);
    // Had the early list been cached under "late", this would still be the placeholder.
    EXPECT_EQ(full[0], AssetsManager::getTexture("late0001"));
    EXPECT_EQ(full[2], AssetsManager::getTexture("late0003"));
    EXPECT_NE(full[2], missing);
}

TEST_F(AssetsTest, LoadOrderTagsAndLaterDescriptorReplacesName) {
    TinySheets sheets(standardRegions());
    std::vector<std::string> order;
    std::vector<double> progress;
    AssetsManager::setSheetHook([&](const std::string& file, bool ok) {
        EXPECT_TRUE(ok) << file;
        order.push_back(file);
    });
    AssetsManager::setProgressHook([&](double p) { progress.push_back(p); });
    loadAll(sheets, false);
    EXPECT_EQ(order, (std::vector<std::string>{"image1.png", "jewelimage1.png", "image2.png"}));
    // The first phase reports progress exactly once, with 0.1; the vector comparison would also
    // catch an extra call.
    EXPECT_EQ(progress, std::vector<double>{0.1});
    EXPECT_TRUE(AssetsManager::initialised());
    EXPECT_EQ(AssetsManager::loadCount(), 3u);
    EXPECT_EQ(AssetsManager::regionTag("menu_bg"), "TextureOne");
    EXPECT_EQ(AssetsManager::regionTag("door_0001"), "TextureTwo");
    EXPECT_EQ(AssetsManager::regionTag("x_walk_B_01"), "TextureThree");
    EXPECT_EQ(AssetsManager::regionTag("dup"), "TextureOne");
    const auto firstDup = AssetsManager::getTexture("dup");
    EXPECT_EQ(firstDup->width(), 12);  // floor(16 * 800 / 1024)
    // The cut has its sheet's pixels, channels in their places.
    ASSERT_NE(firstDup->bitmap(), nullptr);
    // TinySheets::colour takes the sheet's place in the load order, counted from 0: image1.png is
    // 0 and image3.png, checked further down, is 3.
    EXPECT_EQ(firstDup->bitmap()->pixel(3, 3), TinySheets::colour(0));

    AssetsManager::loadImage("image3.png");
    AssetsManager::loadImage("image3.png");  // already in: ignored
    AssetsManager::loadImage("image1.png");  // already in: ignored
    AssetsManager::loadImage("nosuch.png");  // not a sheet: ignored
    // One request runs the remaining five sheets in a fixed order. The three ignored requests must
    // not reach the hook either, or their names would appear here. Sheets without regions of their
    // own in standardRegions still count as loaded.
    EXPECT_EQ(order, (std::vector<std::string>{"image1.png", "jewelimage1.png", "image2.png", "image3.png",
                                               "image4.png", "image5.png", "jewelimage2.png", "jewelimage3.png"}));
    EXPECT_EQ(AssetsManager::loadCount(), 8u);
    EXPECT_TRUE(AssetsManager::initialised());
    // The descriptor read last owns the name, so "dup" now points into image3.png, and the next
    // lookup cuts from there although a cut of the old region had already been made.
    EXPECT_EQ(AssetsManager::regionTag("dup"), "TextureFour");
    EXPECT_EQ(AssetsManager::getTexture("dup")->width(), 25);  // floor(32 * 800 / 1024)
    EXPECT_EQ(AssetsManager::getTexture("dup")->bitmap()->pixel(3, 3), TinySheets::colour(3));
    EXPECT_EQ(firstDup->width(), 12);  // the old cut stays valid
    EXPECT_EQ(AssetsManager::regionTag("late0003"), "TextureFive");
}

TEST_F(AssetsTest, FailedSheetEndsTheChainWithOneTrace) {
    struct Case {
        const char* missing;
        unsigned count;
        bool initialised;
    };
    // The count is the number of sheets in before the missing one: image4.png is fifth, so four
    // are in. Its failure leaves initialised true because the first phase had already ended; in
    // the other two cases loadAll never asks for the second phase.
    const Case cases[] = {{.missing = "jewelimage1.png", .count = 1, .initialised = false},
                          {.missing = "image2.png", .count = 2, .initialised = false},
                          {.missing = "image4.png", .count = 4, .initialised = true}};
    for (const auto& c : cases) {
        AssetsManager::reset();
        TinySheets sheets(standardRegions(), {c.missing});
        const testsupport::TraceLines lines;
        loadAll(sheets, true);
        const std::string err = lines.text();
        EXPECT_EQ(AssetsManager::loadCount(), c.count) << c.missing;
        EXPECT_EQ(AssetsManager::initialised(), c.initialised) << c.missing;
        EXPECT_FALSE(AssetsManager::sheetLoaded("jewelimage3.png")) << c.missing;
        EXPECT_NE(err.find(c.missing), std::string::npos) << err;
        // A single line break means that the sheets after the missing one were not tried and
        // traced as well.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

TEST_F(AssetsTest, BadDescriptorEntriesAreSkippedAndClamped) {
    TinySheets sheets({{"image1.png",
                        {{"ok", 0, 0, 8, 8},
                         {"neg", -1, 0, 8, 8},
                         {"zero", 0, 0, 0, 8},
                         {"outside", 64, 0, 8, 8},
                         {"wide", 60, 60, 100, 100}}}});
    sheets.install();
    // Edits the generated descriptors on their way to the manager, adding faults that a region
    // table cannot express: a coordinate that is no number, an absent width and an element of
    // another kind.
    AssetsManager::setDescriptorSource([&](const std::string& file) {
        std::string xml = sheets.descriptor(file);
        if (file == "image1.png")
            xml.insert(xml.find("</TextureAtlas>"),
                       "<SubTexture name=\"text\" x=\"a\" y=\"0\" width=\"4\" height=\"4\"/>"
                       "<SubTexture name=\"nowidth\" x=\"0\" y=\"0\" height=\"4\"/><Other/>");
        if (file == "jewelimage1.png") xml = "<TextureAtlas><SubTexture name=";  // broken
        return xml;
    });
    AssetsManager::initialiseAtlas();
    // An unreadable descriptor costs only its regions. The sheet's picture still loads, so the
    // chain goes on and the phase completes.
    EXPECT_TRUE(AssetsManager::initialised());
    EXPECT_TRUE(AssetsManager::hasTexture("ok"));
    // "outside" starts at x = 64, just past the last column of a 64-pixel sheet, so nothing of it
    // is left to clamp, unlike "wide", which begins inside.
    for (const char* bad : {"neg", "zero", "outside", "text", "nowidth"})
        EXPECT_FALSE(AssetsManager::hasTexture(bad)) << bad;
    // At 1024 x 768 a cut has the size of its region, so the clamped value can be read directly:
    // 64 - 60 = 4 on both axes. The profile must be set before "wide" is first cut.
    DeviceManager::overrideProfile({DeviceManager::usesXhdpi, {1024, 768}});
    EXPECT_EQ(AssetsManager::getTexture("wide")->width(), 4);  // kept inside the 64 x 64 sheet
    EXPECT_EQ(AssetsManager::getTexture("wide")->height(), 4);
}

TEST_F(AssetsTest, UnitsAndCutSizesOnEachClass) {
    TinySheets sheets(standardRegions());
    struct Case {
        int dpi, W, H;
        double w100, h100;
        int menuW, menuH, tinyW, tinyH;
    };
    // Design units are 480 x 320, while sheet pixels are meant for 1024 x 768, and each axis
    // scales by itself. At 800 x 480 the 64 x 48 menu gives 64 * 800 / 1024 = 50 and 48 * 480 /
    // 768 = 30. "tiny" would come to 0.31 pixels at a width of 320, but a cut is at least 1 x 1.
    const Case cases[] = {
        {.dpi = 1,
         .W = 320,
         .H = 240,
         .w100 = 100.0 / 480 * 320,
         .h100 = 100.0 / 320 * 240,
         .menuW = 20,
         .menuH = 15,
         .tinyW = 1,
         .tinyH = 1},
        {.dpi = 2, .W = 480, .H = 320, .w100 = 100, .h100 = 100, .menuW = 30, .menuH = 20, .tinyW = 1, .tinyH = 1},
        {.dpi = 3,
         .W = 800,
         .H = 480,
         .w100 = 100.0 / 480 * 800,
         .h100 = 100.0 / 320 * 480,
         .menuW = 50,
         .menuH = 30,
         .tinyW = 1,
         .tinyH = 1},
        {.dpi = 4, .W = 960, .H = 640, .w100 = 200, .h100 = 200, .menuW = 60, .menuH = 40, .tinyW = 1, .tinyH = 1},
        {.dpi = 5,
         .W = 1024,
         .H = 768,
         .w100 = 100.0 / 480 * 1024,
         .h100 = 100.0 / 320 * 768,
         .menuW = 64,
         .menuH = 48,
         .tinyW = 1,
         .tinyH = 1},
    };
    for (const auto& c : cases) {
        // Cuts are cached at the size of the profile they were made under, so each class starts
        // from an empty manager.
        AssetsManager::reset();
        DeviceManager::overrideProfile({c.dpi, {c.W, c.H}});
        loadAll(sheets, false);
        EXPECT_EQ(AssetsManager::convertWidth(480), c.W);
        EXPECT_EQ(AssetsManager::convertHeight(320), c.H);
        // This compares doubles exactly, so the expected values divide first and multiply second;
        // another order of operations could differ in the last bit.
        EXPECT_EQ(AssetsManager::convertWidth(100), c.w100) << c.dpi;
        EXPECT_EQ(AssetsManager::convertHeight(100), c.h100) << c.dpi;
        const auto menu = AssetsManager::getTexture("menu_bg");
        EXPECT_EQ(menu->width(), c.menuW) << c.dpi;
        EXPECT_EQ(menu->height(), c.menuH) << c.dpi;
        const auto tiny = AssetsManager::getTexture("tiny");
        EXPECT_EQ(tiny->width(), c.tinyW) << c.dpi;
        EXPECT_EQ(tiny->height(), c.tinyH) << c.dpi;
    }
    DeviceManager::overrideProfile({2, {480, 320}});
    // At 480 x 320 units equal pixels, and fractions pass through: conversion does not round, only
    // cut sizes do.
    EXPECT_DOUBLE_EQ(AssetsManager::convertWidth(123.5), 123.5);
    EXPECT_DOUBLE_EQ(AssetsManager::convertHeight(77.25), 77.25);
    EXPECT_EQ(AssetsManager::convertWidth(240), 240);
}

}  // namespace

namespace {

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        AssetsManager::reset();
        AssetsManager::setMediaDir("/media-dir");
        AssetsManager::setAudio(audio);
        Main::soundOn = true;
    }
    void TearDown() override {
        // The music is stopped while the fake is still installed, before the audio is taken away
        // and the manager is reset.
        AssetsManager::stopMusic();
        AssetsManager::setAudio(nullptr);
        AssetsManager::reset();
        Main::soundOn = true;
    }
    // GoogleTest builds a new fixture object for each test, so every test starts with an empty
    // log, and the fake exists before SetUp hands it over.
    std::shared_ptr<plat::FakeAudio> audio = std::make_shared<plat::FakeAudio>();
    using Log = std::vector<std::string>;
};

TEST_F(SoundTest, MusicFollowsTheSoundSwitch) {
    const std::string music = "music /media-dir/VideoGameChildishHero.wav";
    AssetsManager::startMusic();
    AssetsManager::startMusic();  // a track exists: nothing more
    EXPECT_EQ(audio->log(), Log{music});
    EXPECT_TRUE(audio->musicPlaying());

    // Sound off and on again, as a sound button does: the music starts from its beginning.
    Main::soundOn = false;
    AssetsManager::stopMusic();
    AssetsManager::startMusic();  // sound off: no music
    Main::soundOn = true;
    AssetsManager::startMusic();
    // The start made with sound off leaves no entry, and the second music entry shows that the
    // track was begun again, not resumed.
    EXPECT_EQ(audio->log(), (Log{music, "stop music", music}));

    // Focus lost, then gained with sound off: no music until sound is switched on.
    audio->clear();
    AssetsManager::stopMusic();
    Main::soundOn = false;
    AssetsManager::startMusic();
    EXPECT_FALSE(audio->musicPlaying());
    Main::soundOn = true;
    AssetsManager::startMusic();
    EXPECT_EQ(audio->log(), (Log{"stop music", music}));
    AssetsManager::stopMusic();
    AssetsManager::stopMusic();  // no track: nothing
    // The log was cleared midway, so the three entries are stop, music, stop; the last stopMusic
    // found no track and added nothing.
    EXPECT_EQ(audio->log().size(), 3u);
}

TEST_F(SoundTest, EffectsLoadOnceAndPlayOnlyWithSoundOn) {
    AssetsManager::playSound("BEEP1B");
    AssetsManager::playSound("BEEP1B");
    AssetsManager::playSound("door1");
    Main::soundOn = false;
    AssetsManager::playSound("dollar");
    AssetsManager::playSound("BEEP1B");
    Main::soundOn = true;
    const testsupport::TraceLines lines;
    AssetsManager::playSound("no_such_sound");
    const std::string err = lines.text();
    EXPECT_NE(err.find("no_such_sound"), std::string::npos);
    // The load entry comes once, before the first play. "dollar" was asked for with sound off and
    // is not even loaded, and the unknown name leaves a trace but no entry here.
    EXPECT_EQ(audio->log(), (Log{"load BEEP1B /media-dir/BEEP1B.wav", "effect BEEP1B", "effect BEEP1B",
                                 "load door1 /media-dir/door1.wav", "effect door1"}));
    // Every built-in effect name plays.
    audio->clear();
    for (const char* name : {"BEEP1B", "dollar", "door1", "KYA_F", "E_F", "pressbtn", "pickingspells", "SCALES"})
        AssetsManager::playSound(name);
    int played = 0;
    // Counts the lines that begin with "effect ". Load entries are passed over, because BEEP1B and
    // door1 were loaded earlier and would make their number depend on what ran before.
    for (const auto& line : audio->log()) played += line.rfind("effect ", 0) == 0;
    EXPECT_EQ(played, 8);
}

TEST_F(AssetsTest, ABrokenSheetFileEndsTheChainWithATrace) {
    const struct {
        const char* broken;
        std::vector<std::string> handled;  // the sheets reported, in order; the last one failed
    } cases[] = {
        {"jewelimage1.png", {"image1.png", "jewelimage1.png"}},
        {"image4.png", {"image1.png", "jewelimage1.png", "image2.png", "image3.png", "image4.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.broken);
        TinySheets sheets(standardRegions());
        // The damaged picture must be written after TinySheets is built, so that it replaces the
        // good file already in the folder.
        testsupport::writeBytes(sheets.dir() + "/" + c.broken, testsupport::pngWithShortIdat());
        // In a child with a time limit: a decoder that hangs fails the test instead of the run.
        const auto code = testsupport::runBounded([&] {
            std::vector<std::string> handled;
            bool lastFailed = false;
            AssetsManager::setSheetHook([&](const std::string& file, bool ok) {
                handled.push_back(file);
                lastFailed = !ok;
            });
            const testsupport::TraceLines lines;
            loadAll(sheets, true);
            const std::string traced = lines.text();
            // The child can hand back only a number, so each failed check sets its own bit: 1 for
            // the order of sheets, 2 if the last one reported success, 4 for the load count, 8 for
            // the trace. A result of 6 means that the second and third checks failed. The last
            // sheet handled is the broken one, hence size() - 1 loaded.
            return (handled != c.handled ? 1 : 0) | (!lastFailed ? 2 : 0) |
                   (AssetsManager::loadCount() != c.handled.size() - 1 ? 4 : 0) |
                   (traced.find(std::string("could not load ") + sheets.dir() + "/" + c.broken) == std::string::npos
                        ? 8
                        : 0);
        });
        // No value means the child was stopped by the time limit, which is kept apart from a child
        // that ended with failed checks.
        ASSERT_TRUE(code.has_value()) << "loading the sheets did not end";
        EXPECT_EQ(*code, 0);
    }
}

}  // namespace
