// The device profile: screen class and profile (stage) size, computed once on first use.
#pragma once
#include <string_view>

class DeviceManager {
public:
    static constexpr int usesLdpi = 1;   // 320 x 240
    static constexpr int usesMdpi = 2;   // 480 x 320, the design size
    static constexpr int usesHdpi = 3;   // 800 x 480
    static constexpr int usesXdpi = 4;   // 960 x 640
    static constexpr int usesXhdpi = 5;  // 1024 x 768

    struct Details {
        int width = 0;
        int height = 0;
        bool operator==(const Details&) const = default;
    };
    struct Profile {
        int dpi = usesHdpi;
        Details size{800, 480};
        bool operator==(const Profile&) const = default;
    };

    // This device's class and profile size (the stage size, not the screen's pixel size).
    static int usesDpi();
    static Details DeviceDetails();
    static int GameWidth();
    static int GameHeight();
    // The platform's manufacturer text the profile was sorted by.
    static std::string_view manufacturer();

    // Sorts a device: manufacturer text, operating system text and screen resolution.
    static Profile classify(std::string_view manufacturer, std::string_view osText, int screenW, int screenH);
    static Profile getAndroidDeviceDetails(int longerSide);
    static Profile getIOSDeviceDetails(std::string_view osText, int longerSide);
    static Profile loadIOSDefaults();
    static Profile loadDesktopDefaults();

    // Replaces the computed profile (tests and benchmarks pick a screen class this way).
    static void overrideProfile(const Profile& p);

private:
    static const Profile& current();
};
