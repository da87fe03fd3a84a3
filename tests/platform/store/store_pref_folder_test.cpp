// The user data folder: the same folder as the media layer's own choice, and never the file
// system's root when the environment names an empty or relative folder.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/store/PrefFolder.h"
#include "support/TempDir.h"

namespace {

using plat::PrefFolder;

// Sets (or, with nullopt, clears) an environment variable for one scope.
class EnvValue {
public:
    // The old value is copied before the change, because setenv and unsetenv may invalidate the
    // pointer getenv returned.
    EnvValue(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    // A variable that did not exist is removed again rather than left empty, since the two can
    // lead to different folders.
    ~EnvValue() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Not copied: the name must outlive this object, as the string literals used here do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PrefFolder, PathFromTheEnvironment) {
    struct Case {
        const char* org;
        const char* xdg = nullptr;   // XDG_DATA_HOME, null when unset
        const char* home = nullptr;  // HOME as found, null when unusable
        const char* folder;
    };
    // An absolute XDG_DATA_HOME wins; an empty or relative one counts as unset and HOME is used
    // with .local/share. With neither usable the answer is an empty string. A trailing slash is
    // not doubled: "/x/data" and "/x/data/" both give "/x/data/app/".
    const Case cases[] = {
        {.org = "", .xdg = "/x/data", .home = "/h", .folder = "/x/data/app/"},
        {.org = "", .xdg = "/x/data/", .home = "/h", .folder = "/x/data/app/"},
        {.org = "org", .xdg = "/x/data", .home = "/h", .folder = "/x/data/org/app/"},
        {.org = "", .home = "/h", .folder = "/h/.local/share/app/"},
        {.org = "", .home = "/h/", .folder = "/h/.local/share/app/"},
        {.org = "", .xdg = "", .home = "/h", .folder = "/h/.local/share/app/"},
        {.org = "", .xdg = "relative/data", .home = "/h", .folder = "/h/.local/share/app/"},
        {.org = "org", .xdg = "", .home = "/h", .folder = "/h/.local/share/org/app/"},
        {.org = "", .xdg = "", .folder = ""},
        {.org = "", .home = "", .folder = ""},
        {.org = "", .home = "relative", .folder = ""},
    };
    for (const auto& c : cases) {
        // A std::string cannot be built from a null pointer, so unset values are shown as words.
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "(none)"));
        EXPECT_EQ(PrefFolder::pathFor(c.org, "app", c.xdg, c.home), c.folder);
    }
}

TEST(PrefFolder, SameFolderAsTheMediaLayerAndNeverTheRoot) {
    testsupport::TempDir dir;
    const std::string data = dir.file("data");
    const std::string home = dir.file("home");
    {
        // Stays set for both calls, so SDL and PrefFolder answer from the same environment.
        EnvValue xdg("XDG_DATA_HOME", data);
        char* theirs = SDL_GetPrefPath("", "lisselle-pref-test");
        ASSERT_NE(theirs, nullptr);
        // Copied before SDL_free, which ends the life of the buffer SDL returned.
        const std::string expected = theirs;
        SDL_free(theirs);
        EXPECT_EQ(PrefFolder::get("", "lisselle-pref-test"), expected);
    }
    for (const char* bad : {"", "relative/data"}) {
        SCOPED_TRACE(bad);
        EnvValue xdg("XDG_DATA_HOME", std::string(bad));
        // HOME points into the temporary folder, so the fallback makes its folder there and not in
        // the home of whoever runs the test.
        EnvValue h("HOME", home);
        const std::string folder = PrefFolder::get("", "lisselle-pref-test");
        EXPECT_EQ(folder, home + "/.local/share/lisselle-pref-test/");
        // The folder has to exist as well as be named.
        EXPECT_TRUE(std::filesystem::is_directory(folder));
    }
}

}  // namespace
