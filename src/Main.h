// The app's entry object on the native layer: start-up, loading screen, focus and keys.
#pragma once
#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {
class Image;
class Quad;
class TextField;
class Probe;
enum class Key;
}  // namespace plat
class AdClip;
class Game;

class Main : public plat::Sprite {
public:
    // Global sound switch, never saved: every launch starts with sound on.
    static inline bool soundOn = true;
    // The one house-advert clip, above the display tree; created hidden at start-up.
    static inline std::shared_ptr<AdClip> addPromo;
    // Start-up handshake: 1 once the loading screen is gone.
    static inline int trade = 0;
    // Frames counted by the loading wait.
    static inline int times = 0;
    // The loading bar's fill; its horizontal scale is the progress.
    static inline std::shared_ptr<plat::Quad> rect1;

    // How long the loading screen waits for the network once the first sheets are in.
    static constexpr int kNetworkWaitFrames = 500;
    // After the back key closed a full-screen advert, back keys within this time (a double press)
    // are the advert's too: the screen that follows it is not left before the player sees it.
    static constexpr double kAdvertKeyMs = 500;

    // The font files Main registers, as paths inside the media folder.
    static std::vector<std::string> fontFiles();

    // The reachability probe's address: the build setting unless replaced (tests).
    static std::string probeAddress();
    static void setProbeAddress(std::optional<std::string> address);

    // Builds the app on the running App: Main on the native layer, Game as the tree's root.
    // Returns the Main object (also kept by the native layer).
    static std::shared_ptr<Main> launch();
    // The root of the display tree once created.
    static Game* gameRoot();
    // Puts the statics back to their launch values (tests run several start-ups).
    static void resetStatics();

    Main();
    ~Main() override;

    // The start-up sequence, run once Main is on the native stage.
    void init();
    // The loading wait, once per frame until the loading screen ends.
    void update();
    // Focus changes and keys.
    void onFocus(bool gained);
    void handleKeyDown(plat::Key key);

    bool netInfo() const { return netInfo_; }
    int probeReports() const { return probeReports_; }
    bool loadingShown() const { return loaderText_ != nullptr; }

private:
    void startProbe();
    void showLoadingScreen();
    void endLoadingScreen();
    void setProgress(double p);

    bool netInfo_ = false;
    int probeReports_ = 0;
    std::optional<double> advertClosedMs_;  // when the back key last closed an advert
    bool initDone_ = false;
    std::shared_ptr<Game> game_;
    std::shared_ptr<plat::Image> splash_;
    std::shared_ptr<plat::TextField> loaderText_;
    std::shared_ptr<plat::Quad> barFrame_;
    std::vector<std::unique_ptr<plat::Probe>> probes_;  // one per activation, each reports once
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    plat::ListenerId updateListener_ = 0;
    bool updating_ = false;
};
