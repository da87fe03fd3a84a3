#include "platform/app/App.h"

#include "platform/app/Clock.h"
#include "platform/app/Cursor.h"
#include "platform/app/FrameStretch.h"
#include "platform/app/SteadyClock.h"
#include "platform/app/Trace.h"
#include "platform/audio/AlsaErrors.h"
#include "platform/display/Fonts.h"
#include "platform/display/Juggler.h"
#include "platform/display/Lifetimes.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchProcessor.h"
#include "platform/store/FileLock.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace plat {

namespace {

App* theApp = nullptr;

// A frame may be this late against its due time and still count as due (rounding of 1000/fps).
constexpr double kFrameSlackMs = 1e-6;
// After a long stall the animation clock moves by at most this much in one frame.
constexpr double kMaxFrameStepMs = 1000.0;

std::string sdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// True for an OpenGL renderer whose driver rasterises on the CPU (no GPU on the machine).
bool drawsOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string_view(info.name).find("opengl") != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string_view text(reinterpret_cast<const char*>(name));
    for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "swrast"})
        if (text.find(cpu) != std::string_view::npos) return true;
    return false;
}

// SDL's video drivers that show nothing. SDL falls back on one when it finds no display; the app
// takes one only when SDL_VIDEODRIVER (or the headless mode) names it.
constexpr std::string_view kDriversShowingNothing[] = {"offscreen", "dummy", "evdev"};

bool showsNothing(std::string_view driver) {
    return std::find(std::begin(kDriversShowingNothing), std::end(kDriversShowingNothing), driver) !=
           std::end(kDriversShowingNothing);
}

bool named(std::string_view driver) {
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the variable, unless set in code
    std::string_view names = hint ? hint : "";
    while (!names.empty()) {
        const std::size_t comma = names.find(',');
        const std::string_view name = names.substr(0, comma);
        if (name.size() == driver.size() && SDL_strncasecmp(name.data(), driver.data(), name.size()) == 0) return true;
        names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    }
    return false;
}

std::runtime_error noDisplay(const std::string& why) {
    return std::runtime_error("no display to show the game on (" + why +
                              "); set DISPLAY or WAYLAND_DISPLAY, or SDL_VIDEODRIVER=dummy to run without a window");
}

}  // namespace

App::App(AppConfig config)
    : config_(std::move(config)),
      clock_(config_.clock ? config_.clock : std::make_shared<SteadyClock>()),
      timers_(std::make_unique<TimerQueue>(clock_)),
      random_(config_.seed ? Random(*config_.seed) : Random()),
      viewport_(config_.stageWidth, config_.stageHeight) {
    if (theApp) throw std::logic_error("App: only one App may exist at a time");
    setFps(config_.fps);
    initSdl();
    try {
        createWindow();
        createRenderer();
    } catch (...) {
        // No half-made App: what was opened is closed before the failure goes on.
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
        throw;
    }
    stage_ = std::make_shared<Stage>(viewport_.stageWidth(), viewport_.stageHeight());
    overlay_ = std::make_shared<Stage>(viewport_.stageWidth(), viewport_.stageHeight());
    touches_ = std::make_unique<TouchProcessor>(*stage_, overlay_.get());
    juggler_ = std::make_unique<Juggler>();
    updateViewport();
    theApp = this;
    TimerQueue::setCurrent(timers_.get());
    // A wait for a save file another process keeps locked gives way to SIGTERM or the close button.
    FileLock::setGiveUp([] { return SDL_QuitRequested(); });
    restartFrameBeat();
}

App::~App() {
    // The tree goes while the animation clock still exists (objects may unregister from it
    // as they die), and everything drawn goes before the renderer it was made on.
    juggler_->purge();
    touches_.reset();
    overlay_.reset();
    stage_.reset();
    juggler_->purge();
    juggler_.reset();
    painter_.reset();
    Fonts::closeAll();  // opened fonts belong to this run of the text engine
    Cursor::release();
    dropFrameTarget();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    FileLock::setGiveUp(nullptr);
    TimerQueue::setCurrent(nullptr);
    timers_.reset();
    theApp = nullptr;
    SDL_Quit();
}

App& App::instance() {
    if (!theApp) throw std::logic_error("App: no App is running");
    return *theApp;
}

App* App::current() { return theApp; }

void App::initSdl() {
    if (config_.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    // The back key comes to us as a key instead of closing the app; fingers give no mouse events
    // (we read both ourselves), and the screen stays awake while the game runs.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw noDisplay(SDL_GetError());
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (showsNothing(driver) && !named(driver)) {
        SDL_Quit();
        throw noDisplay("no X11 or Wayland session, no console graphics");
    }
    AlsaErrors::silence();  // a machine without a sound card: only our own line tells it
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) trace(sdlError("App: no audio device, sound is off"));
    SDL_DisableScreenSaver();
    if ((IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) == 0) trace(sdlError("App: PNG support missing"));
    if (!TTF_WasInit() && TTF_Init() != 0) trace(sdlError("App: TTF_Init"));
}

void App::createWindow() {
    const bool fullscreen = config_.fullscreen && !config_.headless;
    int width = config_.windowWidth > 0 ? config_.windowWidth : config_.stageWidth;
    int height = config_.windowHeight > 0 ? config_.windowHeight : config_.stageHeight;
    // A full-screen window is created at the desktop's size: without a window manager nothing
    // else would grow it, and SDL would draw for a screen-sized window the X server never made.
    SDL_DisplayMode desktop{};
    if (fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
        width = desktop.w;
        height = desktop.h;
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!config_.headless) flags |= SDL_WINDOW_RESIZABLE;
    window_ =
        SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) throw std::runtime_error(sdlError("SDL_CreateWindow"));
}

void App::createRenderer() {
    if (!config_.headless) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) {
            trace(sdlError("App: no accelerated renderer, drawing in software"));
        } else if (drawsOnTheCpu(renderer_)) {
            // A GPU driver emulated on the CPU costs many times what SDL's own software renderer
            // does for our flat 2D frames (and keeps a pool of busy threads).
            trace("App: the graphics driver draws on the CPU, drawing with the software renderer");
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
    }
    if (!renderer_) {
        // The window's own framebuffer, not one more GPU texture in between.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) throw std::runtime_error(sdlError("SDL_CreateRenderer"));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    painter_ = std::make_unique<Renderer>(renderer_);
}

std::string App::graphicsDriver() const {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "none";
    return info.name;
}

void App::setFps(int fps) { fps_ = std::clamp(fps, 1, 240); }

void App::restartFrameBeat() {
    const double now = clock_->nowMs();
    lastFrameMs_ = now;
    nextFrameMs_ = now + framePeriodMs();
}

void App::updateViewport() {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    viewport_.setWindowSize(width, height);
    redrawWanted_ = true;
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0 || outW <= 0 || outH <= 0) return;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
    const int stageW = viewport_.stageWidth(), stageH = viewport_.stageHeight();
    if (outW == stageW && outH == stageH) {
        dropFrameTarget();
        return;
    }
    // A window of another size: the frame is drawn at stage size, then stretched over the whole
    // output, each axis on its own. Rotated pictures are drawn before the stretch, as the tree
    // means them (the renderer's own scale would rotate them in window pixels).
    if (makeFrameTarget(stageW, stageH)) {
        makeCpuStretch(outW, outH);
        return;
    }
    trace("App: no render targets, stretching by the render scale");
    stretchByRenderScale();
}

// Drawing in software, the stretch is ours: SDL's linear stretch redoes the whole window each
// frame, ours only the rows that changed, at a fraction of the cost.
void App::makeCpuStretch(int outW, int outH) {
    dropCpuStretch();
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return;
    // Rows go to the window as they are when the texture has the window's own format.
    Uint32 format = SDL_GetWindowPixelFormat(window_);
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) format = SDL_PIXELFORMAT_ARGB8888;
    windowFrame_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, outW, outH);
    if (!windowFrame_) return;
    SDL_SetTextureBlendMode(windowFrame_, SDL_BLENDMODE_NONE);
    stretch_ = std::make_unique<FrameStretch>(viewport_.stageWidth(), viewport_.stageHeight(), outW, outH);
}

void App::dropCpuStretch() {
    if (windowFrame_) SDL_DestroyTexture(windowFrame_);
    windowFrame_ = nullptr;
    stretch_.reset();
}

// With the frame target still set: its pixels, stretched, onto the window rows that changed (the
// software renderer's window keeps the others from earlier frames). False when that failed.
bool App::stretchOnCpu(bool all) {
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, stretch_->frame(),
                                           stretch_->stageWidth() * 4) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (!read) return false;
    const FrameStretch::Rows rows = stretch_->update(all);
    if (rows.empty()) return true;
    const SDL_Rect band{0, rows.first, stretch_->windowWidth(), rows.last - rows.first};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(windowFrame_, &band, &pixels, &pitch) != 0) return false;
    stretch_->write(rows, pixels, pitch);
    SDL_UnlockTexture(windowFrame_);
    return SDL_RenderCopy(renderer_, windowFrame_, &band, &band) == 0;
}

void App::stretchByRenderScale() {
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0 || outW <= 0 || outH <= 0) return;
    if (SDL_RenderSetScale(renderer_, static_cast<float>(outW) / viewport_.stageWidth(),
                           static_cast<float>(outH) / viewport_.stageHeight()) != 0) {
        trace(sdlError("App: render scale not set"));
    }
}

bool App::makeFrameTarget(int width, int height) {
    int w = 0, h = 0;
    if (frameTarget_ && SDL_QueryTexture(frameTarget_, nullptr, nullptr, &w, &h) == 0 && w == width && h == height) {
        return true;
    }
    dropFrameTarget();
    frameTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!frameTarget_) return false;
    SDL_SetTextureBlendMode(frameTarget_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frameTarget_, SDL_ScaleModeLinear);
    return true;
}

void App::dropFrameTarget() {
    dropCpuStretch();
    if (frameTarget_) SDL_DestroyTexture(frameTarget_);
    frameTarget_ = nullptr;
}

Point App::windowToStage(float windowX, float windowY) const {
    Point p;
    viewport_.windowToStage(windowX, windowY, p.x, p.y);
    return p;
}

void App::setStageSize(int width, int height) {
    viewport_.setStageSize(width, height);
    stage_->setStageSize(viewport_.stageWidth(), viewport_.stageHeight());
    overlay_->setStageSize(viewport_.stageWidth(), viewport_.stageHeight());
    updateViewport();
}

void App::run() {
    quitRequested_ = false;
    while (!quitRequested_) {
        turn();
        if (quitRequested_) break;
        // Sleep until the next frame or timer, but wake at once for input.
        double wake = nextFrameMs_;
        const double timer = timers_->nextDueMs();
        if (timer >= 0.0 && timer < wake) wake = timer;
        const double waitMs = wake - clock_->nowMs();
        if (waitMs >= 1.0) SDL_WaitEventTimeout(nullptr, static_cast<int>(waitMs));
    }
}

bool App::turn() {
    {
        // Objects removed by a handler live until the handler has returned.
        Lifetimes::Scope scope;
        SDL_Event event;
        while (SDL_PollEvent(&event)) handleEvent(event);
        timers_->runDue();
        completions_->drain();
    }
    const double now = clock_->nowMs();
    if (now + kFrameSlackMs < nextFrameMs_) return false;
    // Frames are due on a fixed beat; after a stall the beat starts again from now.
    nextFrameMs_ += framePeriodMs();
    if (nextFrameMs_ <= now) nextFrameMs_ = now + framePeriodMs();
    if (running_) {
        frame(now);
        return true;
    }
    if (redrawWanted_) draw();
    return false;
}

void App::frame(double now) {
    const double passedMs = std::clamp(now - lastFrameMs_, 0.0, kMaxFrameStepMs);
    lastFrameMs_ = now;
    const double seconds = passedMs / 1000.0;
    stage_->advanceFrame(seconds);
    overlay_->advanceFrame(seconds);
    juggler_->advanceTime(seconds);
    if (pointer_) updateCursor();  // what lies under a still pointer may have changed
    draw();
}

void App::draw() {
    // The frame is first taken down as a list; one equal to the frame on screen is neither
    // drawn nor presented (a resting screen costs next to nothing).
    painter_->beginRecording();
    paintLayers();
    const bool changed = painter_->endRecording();
    if (!changed && !redrawWanted_) return;
    const bool whole = redrawWanted_;
    redrawWanted_ = false;
    beginPaint();
    painter_->playRecording();
    endPaint(whole);
    SDL_RenderPresent(renderer_);
    ++presentedFrames_;
}

void App::paint() {
    beginPaint();
    paintLayers();
    endPaint(true);
    painter_->forgetPlayed();  // the window was drawn outside the frames: the next frame presents
}

void App::beginPaint() {
    if (frameTarget_ && SDL_SetRenderTarget(renderer_, frameTarget_) != 0) {
        trace(sdlError("App: frame target lost, stretching by the render scale"));
        dropFrameTarget();
        stretchByRenderScale();
    }
}

void App::endPaint(bool wholeWindow) {
    if (!frameTarget_) return;
    if (stretch_) {
        if (stretchOnCpu(wholeWindow)) return;
        trace(sdlError("App: stretching on the CPU failed, stretching with the renderer"));
        dropCpuStretch();
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frameTarget_, nullptr, nullptr);
}

void App::paintLayers() {
    painter_->render(*stage_, true);
    painter_->render(*overlay_, false);
}

void App::start() {
    if (running_) return;
    running_ = true;
    // No jump in the animation for the time spent stopped.
    lastFrameMs_ = clock_->nowMs();
}

void App::stop() { running_ = false; }

void App::deliverFocus(bool gained) {
    // Phones report leaving twice (app and window events): only changes count.
    if (gained == focused_) return;
    focused_ = gained;
    redrawWanted_ = true;  // the system may have drawn over the window meanwhile
    Lifetimes::Scope scope;
    if (gained) {
        start();
    } else {
        // A finger held while the app goes away never comes back up: end its touch here.
        touches_->cancelAll();
        mouseDown_ = false;
        fingers_.clear();
        stop();
    }
    if (focusHandler_) focusHandler_(gained);
}

void App::deliverKey(Key key) {
    Lifetimes::Scope scope;
    if (keyHandler_) keyHandler_(key);
}

int App::runDueTimers() {
    Lifetimes::Scope scope;
    return timers_->runDue();
}

void App::deliverTouch(int id, TouchPhase phase, float stageX, float stageY) {
    // The native layer is hit first; every phase then goes where the touch began.
    touches_->touch(id, phase, stageX, stageY);
    if (id == 0) {
        pointer_ = Point{stageX, stageY};
        updateCursor();
    }
}

void App::updateCursor() {
    bool hand = false;
    if (pointer_) {
        for (const DisplayObject* o = touches_->objectUnder(pointer_->x, pointer_->y); o && !hand; o = o->parent())
            hand = o->useHandCursor();
    }
    Cursor::show(hand ? Cursor::Shape::Hand : Cursor::Shape::Arrow);
}

void App::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: quit(); break;
    case SDL_APP_WILLENTERBACKGROUND: deliverFocus(false); break;
    case SDL_APP_DIDENTERFOREGROUND: deliverFocus(true); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        trace("App: graphics context lost, rebuilding textures");
        painter_->resetTextures();
        dropFrameTarget();
        updateViewport();
        break;
    case SDL_KEYDOWN:
        if (event.key.repeat == 0) {
            if (auto key = keyFromSdl(event.key.keysym.sym)) deliverKey(*key);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: handleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: handleFinger(event.tfinger); break;
    default: break;
    }
}

void App::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: deliverFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: deliverFocus(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED: updateViewport(); break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        redrawWanted_ = true;  // what the window showed may be gone
        break;
    case SDL_WINDOWEVENT_LEAVE:
        pointer_.reset();
        updateCursor();
        break;
    default: break;
    }
}

void App::handleMouse(const SDL_Event& event) {
    if (event.button.which == SDL_TOUCH_MOUSEID) return;  // fingers come as finger events
    if (event.type == SDL_MOUSEMOTION) {
        const Point p = windowToStage(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        deliverTouch(0, mouseDown_ ? TouchPhase::Moved : TouchPhase::Hover, p.x, p.y);
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const Point p = windowToStage(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (down == mouseDown_) return;  // a lost press or release: keep the phases paired
    mouseDown_ = down;
    deliverTouch(0, down ? TouchPhase::Began : TouchPhase::Ended, p.x, p.y);
}

int App::fingerTouchId(SDL_FingerID finger, bool create) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
    fingers_[finger] = id;
    return id;
}

void App::handleFinger(const SDL_TouchFingerEvent& event) {
    const int id = fingerTouchId(event.fingerId, event.type == SDL_FINGERDOWN);
    if (id < 0) return;  // motion or release of a finger whose press we never saw
    float x = 0, y = 0;
    viewport_.normalizedToStage(event.x, event.y, x, y);
    if (event.type == SDL_FINGERDOWN) {
        deliverTouch(id, TouchPhase::Began, x, y);
    } else if (event.type == SDL_FINGERMOTION) {
        deliverTouch(id, TouchPhase::Moved, x, y);
    } else {
        fingers_.erase(event.fingerId);
        deliverTouch(id, TouchPhase::Ended, x, y);
    }
}

bool App::screenshot(const std::string& pngPath) {
    SDL_Surface* shot = frameTarget_ ? shootFrameTarget() : shootWindow();
    bool ok = shot && IMG_SavePNG(shot, pngPath.c_str()) == 0;
    if (!ok) trace(sdlError(("App: screenshot to " + pngPath + " failed").c_str()));
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

SDL_Surface* App::shootFrameTarget() {
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, viewport_.stageWidth(), viewport_.stageHeight(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return nullptr;
    bool ok = SDL_SetRenderTarget(renderer_, frameTarget_) == 0;
    if (ok) {
        paintLayers();
        painter_->forgetPlayed();
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    if (!ok) {
        SDL_FreeSurface(shot);
        return nullptr;
    }
    return shot;
}

// The window's pixels, brought back to stage size when the render scale stretched them.
SDL_Surface* App::shootWindow() {
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) return nullptr;
    paint();
    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!window) return nullptr;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, window->pixels, window->pitch) == 0;
    SDL_RenderPresent(renderer_);
    if (ok && outW == viewport_.stageWidth() && outH == viewport_.stageHeight()) return window;
    SDL_Surface* stageShot = nullptr;
    if (ok) {
        stageShot = SDL_CreateRGBSurfaceWithFormat(0, viewport_.stageWidth(), viewport_.stageHeight(), 32,
                                                   SDL_PIXELFORMAT_RGBA32);
        ok = stageShot && SDL_SetSurfaceBlendMode(window, SDL_BLENDMODE_NONE) == 0 &&
             SDL_BlitScaled(window, nullptr, stageShot, nullptr) == 0;
    }
    SDL_FreeSurface(window);
    if (!ok && stageShot) {
        SDL_FreeSurface(stageShot);
        return nullptr;
    }
    return stageShot;
}

namespace {
// What the shortcuts give when no App runs (objects outliving the App, tools): a clock that
// never advances and a randomly seeded source, with one trace line instead of a crash.
template <class T>
T& orphan(const char* what) {
    static bool told = false;
    if (!told) {
        told = true;
        trace(std::string("App: ") + what + " used with no App running");
    }
    static T instance;
    return instance;
}
}  // namespace

Juggler& juggler() {
    if (App* app = App::current()) return app->juggler();
    return orphan<Juggler>("juggler()");
}

Stage& stage() { return App::instance().stage(); }

Random& random() {
    if (App* app = App::current()) return app->random();
    return orphan<Random>("random()");
}

double nowMs() {
    if (App* app = App::current()) return app->clock().nowMs();
    static SteadyClock fallback;
    return fallback.nowMs();
}

}  // namespace plat
