// The app runtime: window, renderer, main loop, focus, keys, input, timers and the random source.
#pragma once
#include "platform/app/AppConfig.h"
#include "platform/app/CompletionQueue.h"
#include "platform/app/Key.h"
#include "platform/app/Random.h"
#include "platform/app/StageViewport.h"
#include "platform/app/TimerQueue.h"
#include "platform/display/Point.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace plat {

class Clock;
class FrameStretch;
class Juggler;
class Renderer;
class Stage;
class TouchProcessor;
enum class TouchPhase;

class App {
public:
    explicit App(AppConfig config = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The one running App; instance() must only be called while one exists.
    static App& instance();
    static App* current();

    Stage& stage() { return *stage_; }
    std::shared_ptr<Stage> stagePtr() const { return stage_; }
    // The native layer: drawn above the tree in stage coordinates, touched first.
    Stage& overlay() { return *overlay_; }
    std::shared_ptr<Stage> overlayPtr() const { return overlay_; }
    Juggler& juggler() { return *juggler_; }
    TimerQueue& timers() { return *timers_; }
    Random& random() { return random_; }
    Clock& clock() { return *clock_; }
    const AppConfig& config() const { return config_; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The display tree's painter on that renderer.
    Renderer& painter() { return *painter_; }
    // The renderer's name ("software", "opengl", ...): the graphics driver in use.
    std::string graphicsDriver() const;

    // Runs turns at the frame rate until quit(); waits for input between them.
    void run();
    // One loop turn: input events, due timers, posted completions, then - when the tree
    // runs and a frame is due on the clock - per-frame events, the animation clock, drawing.
    // Returns whether a frame was made.
    bool turn();
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // The tree: stopped means no per-frame events and no animation; timers go on.
    void start();
    void stop();
    bool isRunning() const { return running_; }
    void setFps(int fps);
    // The next frame comes one period from now and animates one period (after the clock
    // was moved by hand).
    void restartFrameBeat();
    int fps() const { return fps_; }
    double framePeriodMs() const { return 1000.0 / fps_; }

    void onFocus(std::function<void(bool gained)> fn) { focusHandler_ = std::move(fn); }
    void setKeyHandler(std::function<void(Key)> fn) { keyHandler_ = std::move(fn); }
    // Thread-safe: fn runs on the main thread at the next turn.
    void post(std::function<void()> fn) { completions_->post(std::move(fn)); }
    std::shared_ptr<CompletionQueue> completions() const { return completions_; }

    // Draws the tree, then the native layer, over the whole window without presenting (tests
    // read the window's pixels back after it).
    void paint();
    // How many frames the loop has drawn and presented; a frame equal to the one on screen is not.
    std::uint64_t presentedFrames() const { return presentedFrames_; }
    // Draws the current frame and writes the stage's pixels (stage size) to a PNG file.
    bool screenshot(const std::string& pngPath);
    Point windowToStage(float windowX, float windowY) const;
    // A new stage size (a device profile known only once video runs); both layers follow and
    // the stretch over the window is recomputed.
    void setStageSize(int width, int height);
    const StageViewport& viewport() const { return viewport_; }

    // The input paths the event pump uses; the harness calls them directly.
    void deliverTouch(int id, TouchPhase phase, float stageX, float stageY);
    void deliverKey(Key key);
    // Fires the due timers (objects they remove live until their callbacks return).
    int runDueTimers();
    // Focus lost stops the tree and cancels held touches, focus gained starts it; both are
    // reported to the focus handler, once per change.
    void deliverFocus(bool gained);
    // The mouse pointer's place on the stage, while it is over the window.
    std::optional<Point> pointer() const { return pointer_; }

private:
    void initSdl();
    void createWindow();
    void createRenderer();
    void handleEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void updateViewport();
    void frame(double now);
    // Draws the frame when it differs from the one on screen (or the window needs it), and presents.
    void draw();
    void paintLayers();
    void beginPaint();
    // Puts the frame target on the window (all of it when `wholeWindow`, else what changed).
    void endPaint(bool wholeWindow);
    bool makeFrameTarget(int width, int height);
    void dropFrameTarget();
    void makeCpuStretch(int outW, int outH);
    void dropCpuStretch();
    bool stretchOnCpu(bool all);
    void stretchByRenderScale();
    SDL_Surface* shootFrameTarget();
    SDL_Surface* shootWindow();
    int fingerTouchId(SDL_FingerID finger, bool create);
    // The hand while the pointer is over an object that asks for it, else the arrow.
    void updateCursor();

    AppConfig config_;
    std::shared_ptr<Clock> clock_;
    std::unique_ptr<TimerQueue> timers_;
    std::shared_ptr<CompletionQueue> completions_ = std::make_shared<CompletionQueue>();
    Random random_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frameTarget_ = nullptr;  // the frame at stage size when the window differs
    SDL_Texture* windowFrame_ = nullptr;  // drawing in software: the stretched frame, window size
    std::unique_ptr<FrameStretch> stretch_;
    std::unique_ptr<Renderer> painter_;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<Stage> overlay_;
    std::unique_ptr<TouchProcessor> touches_;
    std::unique_ptr<Juggler> juggler_;
    StageViewport viewport_;
    std::function<void(bool)> focusHandler_;
    std::function<void(Key)> keyHandler_;
    int fps_ = 30;
    bool running_ = true;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool redrawWanted_ = true;  // the window needs the frame again, changed or not
    bool mouseDown_ = false;
    std::uint64_t presentedFrames_ = 0;
    double nextFrameMs_ = 0.0;
    double lastFrameMs_ = 0.0;
    std::optional<Point> pointer_;         // the mouse (touch 0) on the stage; empty once it left
    std::map<SDL_FingerID, int> fingers_;  // SDL finger -> our touch id (1, 2, ...)
};

// Shortcuts to the running App's services.
Juggler& juggler();
Stage& stage();
Random& random();
double nowMs();

}  // namespace plat
