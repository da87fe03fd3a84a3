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
    const Case cases[] = {
        // Android: only the longer side counts, first match wins.
        {"Android", "", 320, 240, 1, 320, 240},
        {"Android", "", 321, 200, 2, 480, 320},
        {"Android", "", 480, 320, 2, 480, 320},
        {"Android", "", 481, 320, 3, 800, 480},
        {"Android", "", 854, 480, 3, 800, 480},
        {"Android", "", 855, 480, 4, 960, 640},
        {"Android", "", 1024, 600, 4, 960, 640},
        {"Android", "", 1025, 600, 5, 1024, 768},
        {"Android", "", 480, 800, 3, 800, 480},
        {"Android", "", 2560, 1600, 5, 1024, 768},
        {"Android iOS", "iPad", 320, 240, 1, 320, 240},
        // iOS: the model is the last word of the OS text.
        {"iOS", "iPhone OS 6.0 iPad2,1", 320, 240, 5, 1024, 768},
        {"iOS", "iPhone OS 6.0 iPhone3,1", 480, 320, 2, 480, 320},
        {"iOS", "iPhone OS 6.0 iPhone5,1", 2000, 1000, 4, 960, 640},
        {"iOS", "iPhone OS 6.0 iPod4,1", 960, 640, 4, 960, 640},
        {"iOS", "Simulator x86_64", 480, 320, 2, 480, 320},
        {"iOS", "Simulator x86_64", 960, 640, 4, 960, 640},
        {"iOS", "Simulator x86_64", 961, 640, 5, 1024, 768},
        {"iOS", "Some Device AppleTV5,3", 1920, 1080, 2, 480, 320},
        {"iOS", "iPhone OS 6.0 iPad3,4   ", 100, 100, 5, 1024, 768},
        // Desktop: always 800 x 480.
        {"Linux", "", 320, 240, 3, 800, 480},
        {"Windows", "", 3840, 2160, 3, 800, 480},
        {"Mac OS X", "", 0, 0, 3, 800, 480},
    };
    for (const auto& c : cases) {
        const auto p = DeviceManager::classify(c.maker, c.os, c.w, c.h);
        EXPECT_EQ(p.dpi, c.dpi) << c.maker << " / " << c.os << " " << c.w << "x" << c.h;
        EXPECT_EQ(p.size.width, c.W) << c.maker << " " << c.w;
        EXPECT_EQ(p.size.height, c.H) << c.maker << " " << c.w;
    }
}

TEST(DeviceManagerTest, DesktopProfileComputedOnce) {
    EXPECT_EQ(DeviceManager::usesDpi(), DeviceManager::usesHdpi);
    EXPECT_EQ(DeviceManager::GameWidth(), 800);
    EXPECT_EQ(DeviceManager::GameHeight(), 480);
    EXPECT_EQ(DeviceManager::DeviceDetails().width, DeviceManager::GameWidth());
}

}  // namespace
