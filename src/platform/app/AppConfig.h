// How the app runtime starts: stage size, window, frame rate, clock and random seed.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace plat {

class Clock;

struct AppConfig {
    int stageWidth = 800, stageHeight = 480;
    // 0 = the stage size for a window; full screen always takes the desktop's size.
    int windowWidth = 0, windowHeight = 0;
    bool fullscreen = true;
    // No visible window: SDL's dummy video driver, software renderer, dummy audio.
    bool headless = false;
    int fps = 30;
    std::string title = "Lisselle";
    std::shared_ptr<Clock> clock;  // the steady clock when empty
    std::optional<uint64_t> seed;  // seeded at random when empty
};

}  // namespace plat
