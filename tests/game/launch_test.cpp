// The command line, the media lookup and the display the game starts with.
#include <gtest/gtest.h>

#include "AssetsManager.h"
#include "Main.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"
#include "utils/LaunchOptions.h"
#include "utils/MediaFolder.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;

// Rows are parsed with the build's default passed in as an argument, so both defaults are tried in
// one binary. Both options set the same value and the later one stands: --fullscreen followed by
// --windowed ends with fullscreen false.
TEST(LaunchOptions, WindowOrFullScreenHelpAndRefusals) {
    // A row may leave out args because it has an initialiser, which stands for a command line
    // without options. The fields are set by name, and C++ wants them in the order declared here.
    struct Case {
        std::vector<std::string> args = {};
        bool windowedByDefault;
        bool fullscreen, help;
        std::string error;
    };
    const Case cases[] = {
        {.windowedByDefault = false, .fullscreen = true, .help = false, .error = ""},
        {.windowedByDefault = true,
         .fullscreen = false,
         .help = false,
         .error = ""},  // the build's default holds without an option
        {.args = {"--windowed"}, .windowedByDefault = false, .fullscreen = false, .help = false, .error = ""},
        {.args = {"--fullscreen"}, .windowedByDefault = true, .fullscreen = true, .help = false, .error = ""},
        {.args = {"--windowed", "--fullscreen"},
         .windowedByDefault = false,
         .fullscreen = true,
         .help = false,
         .error = ""},  // the last one wins
        {.args = {"--fullscreen", "--windowed"},
         .windowedByDefault = false,
         .fullscreen = false,
         .help = false,
         .error = ""},
        {.args = {"--help"}, .windowedByDefault = false, .fullscreen = true, .help = true, .error = ""},
        {.args = {"-h", "--windowed"}, .windowedByDefault = false, .fullscreen = false, .help = true, .error = ""},
        {.args = {"--window"},
         .windowedByDefault = false,
         .fullscreen = true,
         .help = false,
         .error = "unknown option '--window'"},
        {.args = {"--windowed", "-x"},
         .windowedByDefault = false,
         .fullscreen = false,
         .help = false,
         .error = "unknown option '-x'"},
        {.args = {"save.dat"},
         .windowedByDefault = false,
         .fullscreen = true,
         .help = false,
         .error = "unexpected argument 'save.dat'"},
        {.args = {"--WINDOWED"},
         .windowedByDefault = false,
         .fullscreen = true,
         .help = false,
         .error = "unknown option '--WINDOWED'"},
    };
    for (const Case& c : cases) {
        const LaunchOptions o = LaunchOptions::parse(c.args, c.windowedByDefault);
        // Failures are labelled with the first argument only, so the three rows that begin with
        // --windowed share a label; the compared values tell them apart.
        const std::string what = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(o.error, c.error) << what;
        // Once a command line is refused, the other results carry no promise, so the fullscreen
        // and help values in those rows are not compared.
        if (!c.error.empty()) continue;
        EXPECT_EQ(o.fullscreen, c.fullscreen) << what;
        EXPECT_EQ(o.help, c.help) << what;
    }
}

TEST(LaunchOptions, UsageListsEveryOptionAndMarksTheBuildDefault) {
    for (const bool windowed : {false, true}) {
        const std::string text = LaunchOptions::usage(windowed);
        for (const char* option : {"--windowed", "--fullscreen", "--help"})
            EXPECT_NE(text.find(option), std::string::npos) << option;
        // Cuts out an option's own entry, from its two-space indent up to the newline. The spaces
        // around the name are part of the search, so a mention without them is passed over. With
        // no such entry, at is npos and substr throws std::out_of_range, which fails the test.
        const auto line = [&](const std::string& option) {
            const auto at = text.find("  " + option + " ");
            return text.substr(at, text.find('\n', at) - at);
        };
        // Comparing two booleans demands the mark on one line and its absence on the other: with
        // windowed true, --windowed must carry it and --fullscreen must not.
        EXPECT_EQ(line("--windowed").find("(the default)") != std::string::npos, windowed);
        EXPECT_EQ(line("--fullscreen").find("(the default)") != std::string::npos, !windowed);
    }
}

// Makes a one-byte file and the folders above it. The stream is a temporary that closes at the end
// of its statement, so the file is complete when touch returns and a lookup can follow at once.
void touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
}

TEST(MediaFolder, FindsTheBuildsFolderThenTheInstalledOne) {
    testsupport::TempDir tmp;
    const fs::path& root = tmp.path();
    // One name sits at the top and one in a subfolder, so the lookup has to join relative paths
    // and not just compare a folder's own entries.
    const std::vector<std::string> files = {"image1.png", "fonts/GameFont.ttf"};
    const std::string buildBin = (root / "build/bin/").string();
    const std::string installedBin = (root / "usr/bin/").string();
    for (const auto& f : files) {
        touch(root / "build/bin/media" / f);
        touch(root / "usr/share/lisselle" / f);
    }
    // This folder holds no media folder yet, so a lookup from here has to go on to
    // ../share/lisselle.
    fs::create_directories(root / "usr/bin");

    EXPECT_EQ(MediaFolder::locate(buildBin, files).folder, (root / "build/bin/media").string());
    EXPECT_EQ(MediaFolder::locate(installedBin, files).folder, (root / "usr/share/lisselle").string());
    // The executable's own folder may end with or without a separator.
    EXPECT_EQ(MediaFolder::locate((root / "usr/bin").string(), files).folder, (root / "usr/share/lisselle").string());

    // An incomplete folder next to the executable gives way to a complete installed one.
    fs::create_directories(root / "usr/bin/media");
    EXPECT_EQ(MediaFolder::locate(installedBin, files).folder, (root / "usr/share/lisselle").string());
}

TEST(MediaFolder, FindsTheDebianPackagesFolderFromTheGamesFolderThroughRelativeFontLinks) {
    // The package puts the game in /usr/games and links its fonts relatively to the system's.
    testsupport::TempDir tmp;
    const fs::path& root = tmp.path();
    const std::vector<std::string> files = {"image1.png", "fonts/GameFont.ttf"};
    touch(root / "usr/share/lisselle/image1.png");
    touch(root / "usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf");
    // The link's folder has to exist before the link can be made. The target is resolved from that
    // folder: from usr/share/lisselle/fonts, two steps up lead to usr/share, and then down into
    // fonts/truetype.
    fs::create_directories(root / "usr/share/lisselle/fonts");
    fs::create_symlink("../../fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
                       root / "usr/share/lisselle/fonts/GameFont.ttf");
    fs::create_directories(root / "usr/games");

    const MediaFolder::Lookup found = MediaFolder::locate((root / "usr/games/").string(), files);
    EXPECT_EQ(found.folder, (root / "usr/share/lisselle").string()) << found.problem;

    // Without the font package the link leads nowhere, and the lookup says so.
    fs::remove(root / "usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf");
    const MediaFolder::Lookup lacking = MediaFolder::locate((root / "usr/games").string(), files);
    EXPECT_TRUE(lacking.folder.empty());
    EXPECT_NE(lacking.problem.find("fonts/GameFont.ttf missing"), std::string::npos) << lacking.problem;
}

TEST(MediaFolder, SaysWhatIsMissing) {
    testsupport::TempDir tmp;
    const fs::path& root = tmp.path();
    // Five names, so that with a.png in place four are still missing: enough to fill the three
    // places the message names and leave one to be counted.
    const std::vector<std::string> files = {"a.png", "b.wav", "c.wav", "d.wav", "fonts/GameFont.ttf"};
    fs::create_directories(root / "bin");

    // Neither candidate folder exists at this point, so the message has to name both places that
    // were tried.
    const MediaFolder::Lookup none = MediaFolder::locate((root / "bin/").string(), files);
    EXPECT_TRUE(none.folder.empty());
    EXPECT_NE(none.problem.find("no media folder found"), std::string::npos) << none.problem;
    EXPECT_NE(none.problem.find((root / "bin/media").string()), std::string::npos) << none.problem;
    EXPECT_NE(none.problem.find((root / "share/lisselle").string()), std::string::npos) << none.problem;

    // Creating this file also creates share/lisselle, which moves the answer from no folder found
    // to a folder that is incomplete.
    touch(root / "share/lisselle/a.png");
    // A font link whose font package was removed points at nothing: missing too.
    fs::create_directories(root / "share/lisselle/fonts");
    fs::create_symlink(root / "gone.ttf", root / "share/lisselle/fonts/GameFont.ttf");
    const MediaFolder::Lookup partial = MediaFolder::locate((root / "bin/").string(), files);
    EXPECT_TRUE(partial.folder.empty());
    EXPECT_NE(partial.problem.find("is incomplete: b.wav, c.wav, d.wav and 1 more missing"), std::string::npos)
        << partial.problem;
    // missing() returns the full list in the order of files, without the shortening that the
    // lookup's message applies.
    EXPECT_EQ(MediaFolder::missing((root / "share/lisselle").string(), files),
              (std::vector<std::string>{"b.wav", "c.wav", "d.wav", "fonts/GameFont.ttf"}));
}

TEST(MediaFolder, TheBuildsMediaHoldsEveryFileTheGameReads) {
    std::vector<std::string> files = AssetsManager::mediaFiles();
    for (auto& f : Main::fontFiles()) files.push_back(f);
    EXPECT_EQ(MediaFolder::missing(LISSELLE_MEDIA_DIR, files), std::vector<std::string>{});
    // The check above would also pass with an empty list, so a few names from both kinds of media,
    // pictures and sounds, are required to be in it.
    for (const char* f : {"image1.png", "jewelimage3.png", "splash_bg.png", "VideoGameChildishHero.wav", "SCALES.wav"})
        EXPECT_NE(std::find(files.begin(), files.end(), f), files.end()) << f;
}

// Runs the built game with a shell command line before it; stdout and stderr together, and the
// exit status (137 when it was still running after `seconds` and was killed).
std::pair<std::string, int> runGame(const std::string& environment, int seconds) {
    const std::string game = std::string(LISSELLE_BUILD_DIR) + "/bin/lisselle";
    const std::string command =
        environment + " timeout -s KILL " + std::to_string(seconds) + " " + game + " --windowed 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {"", -1};
    // A line longer than 511 characters arrives in several pieces, which the appending joins
    // again. Reading to the end before pclose keeps the game from blocking on a full pipe.
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = pclose(pipe);
    if (WIFEXITED(status)) return {output, WEXITSTATUS(status)};
    return {output, -1};
}

TEST(LaunchDisplay, WithNoDisplayTheGameSaysSoAndEnds) {
    testsupport::TempDir home;  // where a game that did start would save
    // Taking the display variables out of the environment makes the result independent of the
    // desktop the tests run on, and the dummy audio driver keeps the run from needing a sound
    // device.
    const std::string unset =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy HOME=" + home.path().string() +
        " XDG_DATA_HOME=" + home.file("data");
    // The second value starts with a space because it is appended to the env assignments as one
    // more of them.
    for (const std::string& driver : {std::string(), std::string(" SDL_VIDEODRIVER=x11")}) {
        if (driver.empty() && fs::exists("/dev/dri")) continue;  // console graphics may be a display
        SCOPED_TRACE(driver.empty() ? "no driver named" : driver);
        const auto [output, status] = runGame(unset + driver, 10);
        // Status 1 is the game's own ending; 137 would mean that it was still running after ten
        // seconds.
        EXPECT_EQ(status, 1) << output;
        EXPECT_NE(output.find("lisselle: no display to show the game on ("), std::string::npos) << output;
    }
}

// The build's sheets, copied into a scratch folder where a test may damage them.
struct SheetCopies {
    testsupport::TempDir dir;
    SheetCopies() {
        for (std::size_t i = 0; i < AssetsManager::kSheetCount; ++i)
            fs::copy_file(fs::path(LISSELLE_MEDIA_DIR) / AssetsManager::sheet(i).file,
                          dir.path() / AssetsManager::sheet(i).file);
    }
    std::string path(const std::string& file) const { return dir.file(file); }
};

TEST(DamagedInstall, EverySheetIsLookedAtBeforeTheGameStarts) {
    // Returns a function that keeps its own copy of the size, since it runs long after cutTo has
    // returned. resize_file would lengthen a shorter file, so the size has to lie below that of
    // the sheet.
    const auto cutTo = [](std::size_t size) {
        return [size](const std::string& path) { fs::resize_file(path, size); };
    };
    // Overwrites a PNG's width and height, which stand at bytes 16 and 20 after the 8-byte
    // signature and the IHDR chunk's length and type. They are big-endian: 100000 is 0x000186A0,
    // written as 00 01 86 A0. The chunk's CRC is left as it was, yet the row expects the declared
    // size to be reported.
    const auto declaring = [](std::uint32_t side) {
        return [side](const std::string& path) {
            std::string bytes = testsupport::readBytes(path);
            for (int at : {16, 20})
                for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(side >> (24 - 8 * i));
            testsupport::writeBytes(path, bytes);
        };
    };
    // Each row spoils one sheet and names a fragment of the report it must cause. Dropping the
    // last 12 bytes removes exactly the IEND chunk, made of length, type and CRC at four bytes
    // each, while the pixel data stays whole.
    const struct {
        const char* title;
        const char* file;
        std::function<void(const std::string&)> damage;
        const char* why;
    } cases[] = {
        {"first sheet cut short", "image1.png", cutTo(20000), "runs past the end"},
        {"an empty sheet", "jewelimage1.png", cutTo(0), "not a PNG or JPEG picture"},
        {"a sheet declaring 100000 x 100000", "image2.png", declaring(100000), "declares 100000 x 100000"},
        {"a later sheet cut short", "image4.png", cutTo(20000), "runs past the end"},
        {"the last sheet without its end", "jewelimage3.png",
         [](const std::string& path) { fs::resize_file(path, fs::file_size(path) - 12); }, "no IEND"},
        {"a sheet that is text", "image5.png", [](const std::string& path) { testsupport::writeBytes(path, "gone"); },
         "not a PNG or JPEG picture"},
        {"a byte flipped inside a sheet's pixels", "jewelimage2.png",
         [](const std::string& path) {
             std::string bytes = testsupport::readBytes(path);
             // The exclusive or changes one bit, so the byte is sure to differ while the file
             // keeps its length; the chunk's checksum has to give it away.
             bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x40);
             testsupport::writeBytes(path, bytes);
         },
         "CRC mismatch"},
        {"a folder in a sheet's place", "image3.png",
         [](const std::string& path) {
             // The name still exists afterwards, so a check for existence alone would not notice.
             fs::remove(path);
             fs::create_directory(path);
         },
         "not readable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // A new set for each row, so that damage from one row cannot be reported in the next.
        SheetCopies sheets;
        // An empty answer means no damage. Asking before the damage is done shows that the report
        // below comes from this row's change.
        EXPECT_EQ(AssetsManager::damagedSheet(sheets.dir.path().string()), "");
        c.damage(sheets.path(c.file));
        const std::string damaged = AssetsManager::damagedSheet(sheets.dir.path().string());
        // rfind with position 0 tests for a prefix: the report must open with the full path of the
        // damaged sheet.
        EXPECT_EQ(damaged.rfind(sheets.path(c.file) + ": ", 0), 0u) << damaged;
        EXPECT_NE(damaged.find(c.why), std::string::npos) << damaged;
    }
}

}  // namespace
