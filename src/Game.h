// The root of the display tree: start-up phase 2, then the scene router and the back key.
#pragma once
#include "events/Command.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace plat {
class Event;
class Image;
class MovieClip;
class Probe;
class AdClient;
}  // namespace plat

class Game : public plat::Sprite {
public:
    // A scene is any display container; the router builds it without arguments.
    using SceneFactory = std::function<plat::DisplayObjectPtr()>;
    // The scene's own back method (tryExit, backToMenu, backToGames or backToGame).
    using BackAction = std::function<void(plat::DisplayObject&)>;

    struct Route {
        SceneFactory build;
        BackAction back;
    };

    // Registers the scene built for a command, with the back method the back key calls on it:
    //   Game::registerScene<HelpScene>(Command::Help, &HelpScene::backToMenu);
    template <class S>
    static void registerScene(Command command, void (S::*back)()) {
        Route r;
        r.build = [] { return std::static_pointer_cast<plat::DisplayObject>(std::make_shared<S>()); };
        if (back) r.back = [back](plat::DisplayObject& s) { (static_cast<S&>(s).*back)(); };
        routes()[command] = std::move(r);
    }
    static void registerRoute(Command command, Route route);
    static void unregisterRoute(Command command);
    static bool hasRoute(Command command);
    static bool hasBackAction(Command command);
    // The route table of the game's scenes (GameRoutes.cpp); run once before start-up.
    static void registerGameScenes();

    Game();
    ~Game() override;

    // The current scene; none until the first top menu is shown.
    static plat::DisplayObjectPtr scene;
    // True once the start-up full-screen advert has been dismissed; play scenes set it false.
    static bool getLoaded;

    // The back key: runs the current scene's back method once, nothing before the first scene.
    void tryBackPress();
    // Builds the scene of a command and replaces the current one; a command without a scene is
    // ignored, and so is an event whose text names no command.
    void handleCommand(Command command);
    // True while a scene change is running.
    bool changing() const { return changing_; }

    // Start-up state, readable by tests.
    bool netInfo() const { return netInfo_; }
    bool probeReported() const { return probeReported_; }
    int AdtimeNum() const { return adtimeNum_; }
    bool phase2Started() const { return phase2_; }
    bool firstMenuShown() const { return stage_ == Stage::Running; }
    // The start-up advert's client while the advert wait holds it (none before, none once disposed).
    const std::shared_ptr<plat::AdClient>& adClient() const { return ads_; }

private:
    static std::map<Command, Route>& routes();

    void handleEvent(plat::Event& e);
    void update();
    void startPhase2();
    void requestAdvert();
    void advertWait();
    void showFirstMenu();
    void removeLoader();
    void disposeAdvert();
    void switchScene(plat::DisplayObjectPtr next, BackAction back);
    void retire(plat::DisplayObjectPtr old);

    enum class Stage { WaitLoading, RequestAdvert, AdvertWait, Running };
    Stage stage_ = Stage::WaitLoading;
    bool phase2_ = false;
    bool netInfo_ = false;
    bool probeReported_ = false;
    int adtimeNum_ = 0;
    bool changing_ = false;
    bool routerAttached_ = false;
    plat::ListenerId updateListener_ = 0;
    bool dismissedHooked_ = false;
    std::uint64_t receivedListener_ = 0;
    std::uint64_t dismissedListener_ = 0;
    std::deque<Command> pendingCommands_;
    BackAction sceneBack_;
    std::shared_ptr<plat::Image> background_;
    std::shared_ptr<plat::MovieClip> loader_;
    std::unique_ptr<plat::Probe> probe_;
    std::shared_ptr<plat::AdClient> ads_;
    std::shared_ptr<bool> alive_;
};
