// A headless App for tests and benchmarks: fake clock, fixed seed, frames and input driven by hand.
#pragma once
#include "platform/app/App.h"
#include "platform/app/FakeClock.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {

struct HarnessConfig {
    int stageWidth = 800, stageHeight = 480;
    int windowWidth = 0, windowHeight = 0;      // 0 = the stage size
    int designWidth = 480, designHeight = 320;  // the space tapDesign() positions are given in
    uint64_t seed = 1;
    int fps = 30;
};

class Harness {
public:
    Harness();
    explicit Harness(HarnessConfig config);
    Harness(int stageWidth, int stageHeight, uint64_t seed = 1);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    App& app() { return *app_; }
    Stage& stage() { return app_->stage(); }
    Stage& overlay() { return app_->overlay(); }
    Juggler& juggler() { return app_->juggler(); }
    FakeClock& clock() { return *clock_; }

    // n times: the clock moves one frame period, then one loop turn runs (so one frame is made
    // while the tree runs).
    void stepFrames(int n = 1);
    // The clock moves and due timers fire; no frame is made and animation does not jump.
    void advanceMs(double ms);

    // Input in stage pixels, delivered at once (as the input step of a turn would).
    void touch(int id, TouchPhase phase, float x, float y);
    // Began and Ended of the mouse touch at one place.
    void tap(float x, float y);
    // A tap at a position of the design screen, stretched to the stage like the game does.
    void tapDesign(float designX, float designY);
    void touchDesign(int id, TouchPhase phase, float designX, float designY);
    Point designToStage(float designX, float designY) const;
    void pressKey(Key key);
    void setFocus(bool gained);

    // Depth-first over the tree, then the native layer; nullptr when none.
    DisplayObjectPtr findByName(const std::string& name) const;
    template <class T>
    std::vector<std::shared_ptr<T>> findAll() const {
        std::vector<std::shared_ptr<T>> found;
        visit([&found](const DisplayObjectPtr& object) {
            if (auto typed = std::dynamic_pointer_cast<T>(object)) found.push_back(std::move(typed));
            return false;
        });
        return found;
    }

    bool screenshot(const std::string& pngPath) { return app_->screenshot(pngPath); }
    // The colour 0xRRGGBB at (x, y) of a PNG file; empty when unreadable or outside.
    static std::optional<uint32_t> readPixel(const std::string& pngPath, int x, int y);
    // The same with the alpha byte on top: 0xAARRGGBB.
    static std::optional<uint32_t> readPixelArgb(const std::string& pngPath, int x, int y);

private:
    // Calls `fn` on every object below the stage and the native layer until it returns true.
    void visit(const std::function<bool(const DisplayObjectPtr&)>& fn) const;

    HarnessConfig config_;
    std::shared_ptr<FakeClock> clock_;
    std::unique_ptr<App> app_;
};

}  // namespace plat
