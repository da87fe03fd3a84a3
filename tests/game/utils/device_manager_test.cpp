/*
 * Checks how a maker text, an OS text and a screen size become a dpi number and a layout size. The
 * first test feeds fixed rows to classify, so the Android and iOS rules run on whatever machine
 * builds the tests. The second asks the accessors about the host itself and expects the same 800 x
 * 480 that the desktop rows give, so it holds only on a desktop host.
 */
#include "utils/DeviceManager.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceManagerTest, ProfileTable) {
    struct Case {
        const char* maker;
        const char* os;
        int w, h;
        int dpi, W, H;
    };
    // The Android rows sit on both sides of each limit of the longer side: 320 gives dpi 1 and 321
    // gives 2, 480 and 481 part 2 from 3, 854 and 855 part 3 from 4, 1024 and 1025 part 4 from 5.
    // An iPad gets 5 even at 320 x 240, while the Simulator goes by its size.
    const Case cases[] = {
        // Android: only the longer side counts, first match wins.
        {.maker = "Android", .os = "", .w = 320, .h = 240, .dpi = 1, .W = 320, .H = 240},
        {.maker = "Android", .os = "", .w = 321, .h = 200, .dpi = 2, .W = 480, .H = 320},
        {.maker = "Android", .os = "", .w = 480, .h = 320, .dpi = 2, .W = 480, .H = 320},
        {.maker = "Android", .os = "", .w = 481, .h = 320, .dpi = 3, .W = 800, .H = 480},
        {.maker = "Android", .os = "", .w = 854, .h = 480, .dpi = 3, .W = 800, .H = 480},
        {.maker = "Android", .os = "", .w = 855, .h = 480, .dpi = 4, .W = 960, .H = 640},
        {.maker = "Android", .os = "", .w = 1024, .h = 600, .dpi = 4, .W = 960, .H = 640},
        {.maker = "Android", .os = "", .w = 1025, .h = 600, .dpi = 5, .W = 1024, .H = 768},
        {.maker = "Android", .os = "", .w = 480, .h = 800, .dpi = 3, .W = 800, .H = 480},
        {.maker = "Android", .os = "", .w = 2560, .h = 1600, .dpi = 5, .W = 1024, .H = 768},
        {.maker = "Android iOS", .os = "iPad", .w = 320, .h = 240, .dpi = 1, .W = 320, .H = 240},
        // iOS: the model is the last word of the OS text.
        {.maker = "iOS", .os = "iPhone OS 6.0 iPad2,1", .w = 320, .h = 240, .dpi = 5, .W = 1024, .H = 768},
        {.maker = "iOS", .os = "iPhone OS 6.0 iPhone3,1", .w = 480, .h = 320, .dpi = 2, .W = 480, .H = 320},
        {.maker = "iOS", .os = "iPhone OS 6.0 iPhone5,1", .w = 2000, .h = 1000, .dpi = 4, .W = 960, .H = 640},
        {.maker = "iOS", .os = "iPhone OS 6.0 iPod4,1", .w = 960, .h = 640, .dpi = 4, .W = 960, .H = 640},
        {.maker = "iOS", .os = "Simulator x86_64", .w = 480, .h = 320, .dpi = 2, .W = 480, .H = 320},
        {.maker = "iOS", .os = "Simulator x86_64", .w = 960, .h = 640, .dpi = 4, .W = 960, .H = 640},
        {.maker = "iOS", .os = "Simulator x86_64", .w = 961, .h = 640, .dpi = 5, .W = 1024, .H = 768},
        {.maker = "iOS", .os = "Some Device AppleTV5,3", .w = 1920, .h = 1080, .dpi = 2, .W = 480, .H = 320},
        {.maker = "iOS", .os = "iPhone OS 6.0 iPad3,4   ", .w = 100, .h = 100, .dpi = 5, .W = 1024, .H = 768},
        // Desktop: always 800 x 480.
        {.maker = "Linux", .os = "", .w = 320, .h = 240, .dpi = 3, .W = 800, .H = 480},
        {.maker = "Windows", .os = "", .w = 3840, .h = 2160, .dpi = 3, .W = 800, .H = 480},
        {.maker = "Mac OS X", .os = "", .w = 0, .h = 0, .dpi = 3, .W = 800, .H = 480},
    };
    for (const auto& c : cases) {
        const auto p = DeviceManager::classify(c.maker, c.os, c.w, c.h);
        // One loop runs all the rows, so the message carries the inputs; without them a failure
        // would not tell which row broke.
        EXPECT_EQ(p.dpi, c.dpi) << c.maker << " / " << c.os << " " << c.w << "x" << c.h;
        EXPECT_EQ(p.size.width, c.W) << c.maker << " " << c.w;
        EXPECT_EQ(p.size.height, c.H) << c.maker << " " << c.w;
    }
}

TEST(DeviceManagerTest, DesktopProfileComputedOnce) {
    EXPECT_EQ(DeviceManager::usesDpi(), DeviceManager::usesHdpi);
    EXPECT_EQ(DeviceManager::GameWidth(), 800);
    EXPECT_EQ(DeviceManager::GameHeight(), 480);
    // The details and the width accessor must describe one and the same profile.
    EXPECT_EQ(DeviceManager::DeviceDetails().width, DeviceManager::GameWidth());
}

}  // namespace
