/*
 * Drives a real App headless and by hand: the harness and the App share one FakeClock, so time
 * passes only when a step moves it. Frames come from advancing that clock and then running a turn,
 * while touches, keys and focus go straight to the App's deliver methods. Object lookups share one
 * walk over the stage and overlay, and pixel checks read back a written image file.
 */
#include "platform/app/Harness.h"

#include <SDL_image.h>

namespace plat {

namespace {

AppConfig headlessConfig(const HarnessConfig& config, std::shared_ptr<Clock> clock) {
    AppConfig app;
    app.stageWidth = config.stageWidth;
    app.stageHeight = config.stageHeight;
    app.windowWidth = config.windowWidth;
    app.windowHeight = config.windowHeight;
    app.fullscreen = false;
    app.headless = true;
    app.fps = config.fps;
    app.clock = std::move(clock);
    app.seed = config.seed;
    return app;
}

// Pre-order walk of the descendants; `object` itself is not passed to fn. A true from fn unwinds
// every level at once. A child's own list is copied only after fn(child) returns, so children
// added to it by that call are visited too.
bool visitBelow(const DisplayObjectPtr& object, const std::function<bool(const DisplayObjectPtr&)>& fn) {
    auto* container = dynamic_cast<DisplayObjectContainer*>(object.get());
    if (!container) return false;
    const auto children = container->children();  // a copy: `fn` may change the tree
    for (const auto& child : children) {
        if (fn(child) || visitBelow(child, fn)) return true;
    }
    return false;
}

}  // namespace

Harness::Harness() : Harness(HarnessConfig{}) {}

Harness::Harness(int stageWidth, int stageHeight, uint64_t seed)
    : Harness(HarnessConfig{stageWidth, stageHeight, 0, 0, 480, 320, seed, 30}) {}

// clock_ must be built before app_, which takes a share of it; the member order in the class
// ensures this.
Harness::Harness(HarnessConfig config)
    : config_(config),
      clock_(std::make_shared<FakeClock>()),
      app_(std::make_unique<App>(headlessConfig(config_, clock_))) {}

Harness::~Harness() = default;

void Harness::stepFrames(int n) {
    for (int i = 0; i < n; ++i) {
        // The clock moves before the turn, so timers falling due within this period fire in the
        // same step. At 30 fps, three steps cover 100 ms.
        clock_->advance(app_->framePeriodMs());
        app_->turn();
    }
}

void Harness::advanceMs(double ms) {
    clock_->advance(ms);
    app_->runDueTimers();
    app_->restartFrameBeat();
}

void Harness::touch(int id, TouchPhase phase, float x, float y) { app_->deliverTouch(id, phase, x, y); }

void Harness::tap(float x, float y) {
    touch(0, TouchPhase::Began, x, y);
    touch(0, TouchPhase::Ended, x, y);
}

// Scales each axis on its own by the viewport's current stage size, not the configured one: design
// (240, 160) of 480x320 lands at (400, 240) on an 800x480 stage.
Point Harness::designToStage(float designX, float designY) const {
    const auto& viewport = app_->viewport();
    return Point{designX * viewport.stageWidth() / config_.designWidth,
                 designY * viewport.stageHeight() / config_.designHeight};
}

void Harness::tapDesign(float designX, float designY) {
    const Point p = designToStage(designX, designY);
    tap(p.x, p.y);
}

void Harness::touchDesign(int id, TouchPhase phase, float designX, float designY) {
    const Point p = designToStage(designX, designY);
    touch(id, phase, p.x, p.y);
}

void Harness::pressKey(Key key) { app_->deliverKey(key); }
void Harness::setFocus(bool gained) { app_->deliverFocus(gained); }

void Harness::visit(const std::function<bool(const DisplayObjectPtr&)>& fn) const {
    // The overlay is walked only if the stage walk wasn't stopped, so a name found in both gives
    // the stage's object.
    if (!visitBelow(app_->stagePtr(), fn)) visitBelow(app_->overlayPtr(), fn);
}

DisplayObjectPtr Harness::findByName(const std::string& name) const {
    DisplayObjectPtr found;
    visit([&](const DisplayObjectPtr& object) {
        if (object->name() != name) return false;
        found = object;
        return true;
    });
    return found;
}

std::optional<uint32_t> Harness::readPixelArgb(const std::string& pngPath, int x, int y) {
    SDL_Surface* loaded = IMG_Load(pngPath.c_str());
    if (!loaded) return std::nullopt;
    // Converting first makes each pixel one 32-bit ARGB value, whatever format the image was
    // stored in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    std::optional<uint32_t> pixel;
    if (x >= 0 && y >= 0 && x < rgba->w && y < rgba->h && SDL_LockSurface(rgba) == 0) {
        // pitch is the row length in bytes and may include padding, so the row is found in bytes
        // before indexing by pixel.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        pixel = reinterpret_cast<const uint32_t*>(row)[x];
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return pixel;
}

std::optional<uint32_t> Harness::readPixel(const std::string& pngPath, int x, int y) {
    auto argb = readPixelArgb(pngPath, x, y);
    if (!argb) return std::nullopt;
    return *argb & 0xffffffu;
}

}  // namespace plat
