// Test kit for the dress floor: a headless app on a chosen screen class with the real atlas loaded.
#pragma once
#include <memory>
#include <ostream>
#include <string>

#include "platform/app/Harness.h"

struct ScreenClass {
    int dpi;
    int width;
    int height;
    const char* name;
};

inline void PrintTo(const ScreenClass& s, std::ostream* os) { *os << s.name; }

// The design class (scales 1) and the small class, whose width and height scales differ.
inline constexpr ScreenClass kDesignClass{2, 480, 320, "480x320"};
inline constexpr ScreenClass kSmallClass{1, 320, 240, "320x240"};
// The desktop class and the largest one.
inline constexpr ScreenClass kHdpiClass{3, 800, 480, "800x480"};
inline constexpr ScreenClass kXhdpiClass{5, 1024, 768, "1024x768"};

class FloorTestKit {
public:
    // Starts the app on `screen`, resets the shared state and loads all eight atlas sheets.
    explicit FloorTestKit(ScreenClass screen = kDesignClass);
    ~FloorTestKit();

    plat::Harness& harness() { return *harness_; }
    bool atlasLoaded() const { return atlasLoaded_; }
    const ScreenClass& screen() const { return screen_; }

private:
    ScreenClass screen_;
    std::unique_ptr<plat::Harness> harness_;
    bool atlasLoaded_ = false;
};
