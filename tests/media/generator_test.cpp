// The generators are deterministic and fail loudly: two runs give the same bytes, a bad manifest is an error.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include "MediaFiles.h"

namespace fs = std::filesystem;
using namespace mediatest;

namespace {

// Runs the generator programs as shell commands and judges them by exit status and by the files
// they leave. Output goes to folders under the build directory that are emptied first, so
// leftovers from an earlier run cannot pass for fresh results. Good input is run twice and
// compared; bad input must give a non-zero status.
fs::path freshDir(const std::string& name) {
    fs::path dir = fs::path(LISSELLE_BUILD_DIR) / "test-media" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

int run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

std::string artgen() { return std::string(LISSELLE_BUILD_DIR) + "/bin/lisselle_artgen"; }
std::string manifest() { return std::string(LISSELLE_SOURCE_DIR) + "/tools/art/regions.txt"; }

// Keyed by path relative to dir, so trees written to different folders can be compared name by
// name.
std::map<std::string, std::string> contents(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) files[fs::relative(e.path(), dir).string()] = readFile(e.path().string());
    return files;
}

}  // namespace

TEST(GeneratorTest, TwoRunsWriteIdenticalFiles) {
    struct Case {
        const char* name;
        std::string args;
    };
    const std::vector<Case> cases = {
        {.name = "art", .args = artgen() + " --manifest " + manifest() + " --out {dir} --embed {dir}/Embedded.cpp"},
        {.name = "sound", .args = std::string(LISSELLE_BUILD_DIR) + "/bin/lisselle_soundgen --out {dir}"},
    };
    for (const Case& c : cases) {
        std::vector<std::map<std::string, std::string>> runs;
        for (int i = 0; i < 2; ++i) {
            const fs::path dir = freshDir(std::string(c.name) + std::to_string(i));
            std::string cmd = c.args;
            // Replaces the {dir} marks one by one, 5 being their length; the art command has two.
            // The folder's own path must not contain {dir}, or the loop would not end.
            for (size_t at; (at = cmd.find("{dir}")) != std::string::npos;) cmd.replace(at, 5, dir.string());
            ASSERT_EQ(run(cmd), 0) << cmd;
            runs.push_back(contents(dir));
        }
        // Two empty folders would compare equal, so a run that writes nothing has to fail first.
        ASSERT_FALSE(runs[0].empty()) << c.name;
        ASSERT_EQ(runs[0].size(), runs[1].size()) << c.name;
        for (const auto& [file, bytes] : runs[0])
            EXPECT_TRUE(runs[1][file] == bytes) << c.name << ": " << file << " differs";
    }
}

TEST(GeneratorTest, BadManifestsAreErrors) {
    const fs::path dir = freshDir("bad");
    struct Case {
        const char* what;
        const char* text = nullptr;  // nullptr: the manifest file is missing
    };
    const std::vector<Case> cases = {
        {.what = "missing file"},
        {.what = "region without a recipe", .text = "still image1.png 10 10 no_such_picture\n"},
        {.what = "unknown sheet", .text = "still image9.png 10 10 tick\n"},
        {.what = "bad size", .text = "still image1.png 0 10 tick\n"},
        {.what = "too big for a sheet", .text = "still image1.png 1000 1000 menu_bg\n"},
        {.what = "unknown kind", .text = "picture image1.png 10 10 tick\n"},
    };
    for (const Case& c : cases) {
        const fs::path file = dir / "manifest.txt";
        // Keeps the missing-file case true wherever it stands in the list.
        fs::remove(file);
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before the generator reads it.
        if (c.text) std::ofstream(file) << c.text;
        EXPECT_NE(run(artgen() + " --manifest " + file.string() + " --out " + (dir / "out").string()), 0) << c.what;
    }
}
