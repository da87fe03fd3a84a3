// Which displays the app opens a window on: a real one, or a driver that shows nothing only when
// it was asked for by name; with none, a clear refusal instead of a window nobody sees.
#include "platform/app/App.h"
#include "support/Bounded.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// What the child answers.
enum Outcome { kOpened = 0, kRefusedClearly = 1, kOtherFailure = 2 };

struct Case {
    const char* title;
    const char* driver = nullptr;  // SDL_VIDEODRIVER; nullptr: unset
    bool headless;
    Outcome outcome;
    const char* openedOn;  // the driver in use when opened
};

// In a child: no X11 or Wayland session, the video driver as the case sets it. The session's
// own folder is an empty one, where no Wayland display waits under its default name.
Outcome open(const Case& c, const std::string& emptyFolder, std::string* driverUsed) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("XDG_RUNTIME_DIR", emptyFolder.c_str(), 1);
    if (c.driver)
        setenv("SDL_VIDEODRIVER", c.driver, 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    plat::AppConfig config;
    config.fullscreen = false;
    config.headless = c.headless;
    try {
        plat::App app(config);
        if (const char* used = SDL_GetCurrentVideoDriver()) *driverUsed = used;
        return kOpened;
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        const bool clear = what.rfind("no display to show the game on", 0) == 0 &&
                           what.find("set DISPLAY or WAYLAND_DISPLAY, or SDL_VIDEODRIVER=dummy") != std::string::npos;
        if (!clear) fprintf(stderr, "refused with: %s\n", e.what());
        return clear ? kRefusedClearly : kOtherFailure;
    }
}

TEST(AppDisplay, WithoutADisplayTheAppSaysSoUnlessAskedToShowNothing) {
    // On a machine with console graphics, SDL may still find a real display there.
    const bool consoleGraphics = std::filesystem::exists("/dev/dri");
    const Case cases[] = {
        {.title = "no driver named", .headless = false, .outcome = kRefusedClearly, .openedOn = ""},
        {.title = "X11 named", .driver = "x11", .headless = false, .outcome = kRefusedClearly, .openedOn = ""},
        {.title = "Wayland named", .driver = "wayland", .headless = false, .outcome = kRefusedClearly, .openedOn = ""},
        {.title = "the dummy driver named",
         .driver = "dummy",
         .headless = false,
         .outcome = kOpened,
         .openedOn = "dummy"},
        {.title = "the offscreen driver named",
         .driver = "offscreen",
         .headless = false,
         .outcome = kOpened,
         .openedOn = "offscreen"},
        {.title = "the headless mode", .headless = true, .outcome = kOpened, .openedOn = "dummy"},
    };
    const testsupport::TempDir runtimeFolder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        if (consoleGraphics && c.outcome == kRefusedClearly && !c.driver) continue;
        const auto got = testsupport::runBounded([&c, &runtimeFolder] {
            std::string used;
            const Outcome outcome = open(c, runtimeFolder.path().string(), &used);
            if (outcome == kOpened && used != c.openedOn) return 3;
            return static_cast<int>(outcome);
        });
        EXPECT_EQ(got, std::optional<int>(c.outcome));
    }
}

}  // namespace
