/*
 * Brings the application up: it shows the loading screen, creates the Game root, starts the sheet
 * loading and the frame loop, and forwards focus changes and the back key. The update listener
 * waits for the first sheets and then for the network or a frame limit, after which
 * endLoadingScreen removes the screen and sets trade to 1, the signal Game waits for. Handlers
 * given to the application and the asset service hold a weak reference to alive_, because they can
 * outlast this object.
 */
#include "Main.h"
#include "AdClip.h"

#include "AssetsManager.h"
#include "Game.h"
#include "platform/ads/AdClient.h"
#include "platform/app/App.h"
#include "platform/app/Statics.h"
#include "platform/display/EventType.h"
#include "platform/display/Fonts.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/net/Probe.h"
#include "utils/BuildSettings.h"
#include "utils/DeviceManager.h"
#include "utils/GameVars.h"

#include <numbers>

namespace {
// The loading screen: text and bar just below the middle of the screen.
constexpr const char* kLoadingText = "Loading Lisselle";
constexpr float kTextSize = 18;
constexpr double kTextTop = 172, kTextHeight = 28;  // design units
// On a 480 x 320 screen the 160-wide frame starts at x = (480 - 160) / 2 = 160. The inset of 2 on
// each side leaves a fill of 156 x 4 at (162, 206).
constexpr double kBarTop = 204, kBarWidth = 160, kBarHeight = 8, kBarInset = 2;
constexpr unsigned kBarFrameColour = 0x808080;
constexpr unsigned kBarFillColour = 0xf4f4f4;

struct FontFile {
    const char* name;
    const char* file;
};
constexpr FontFile kFonts[] = {
    {"GameFont", "fonts/GameFont.ttf"}, {"GameFont1", "fonts/GameFont1.ttf"}, {"Ubuntu", "fonts/Ubuntu.otf"}};

Game* gRoot = nullptr;
std::optional<std::string> gProbeAddress;
[[maybe_unused]] const bool kEnrolled = plat::Statics::enrolValues(Main::soundOn, Main::addPromo, Main::trade,
                                                                   Main::times, Main::rect1, gRoot, gProbeAddress);
}  // namespace

std::vector<std::string> Main::fontFiles() {
    std::vector<std::string> files;
    for (const auto& f : kFonts) files.emplace_back(f.file);
    return files;
}

// An address set through setProbeAddress wins over the build setting until it is set back to an
// empty optional. Game's own probe uses the same address.
std::string Main::probeAddress() { return gProbeAddress ? *gProbeAddress : BuildSettings::probeAddress(); }
void Main::setProbeAddress(std::optional<std::string> address) { gProbeAddress = std::move(address); }

std::shared_ptr<Main> Main::launch() {
    auto main = std::make_shared<Main>();
    plat::App::instance().overlay().addChild(main);
    main->init();
    return main;
}

Game* Main::gameRoot() { return gRoot; }

// Resets the public statics only; the root pointer and the probe address override keep their
// values.
void Main::resetStatics() {
    soundOn = true;
    addPromo.reset();
    trade = 0;
    times = 0;
    rect1.reset();
}

Main::Main() = default;

Main::~Main() {
    alive_.reset();
    // The frame listener captures a bare this with no token to check, so it has to be removed
    // before the object goes.
    if (updating_) {
        if (auto* app = plat::App::current())
            app->stage().removeEventListener(plat::EventType::EnterFrame, updateListener_);
    }
    // Cleared only if it still points at this object's Game, so the root of a newer Main is left
    // in place.
    if (game_ && gRoot == game_.get()) gRoot = nullptr;
}

void Main::init() {
    if (initDone_) return;
    initDone_ = true;
    GameVars::init();
    // Fonts come before the loading screen, whose text field asks for "Ubuntu" by its registered
    // name.
    for (const auto& f : kFonts) plat::Fonts::registerFont(f.name, AssetsManager::mediaDir() + "/" + f.file);
    showLoadingScreen();
    // The house-advert clip: hidden on the native layer, its banner request sent at once.
    addPromo = std::make_shared<AdClip>();
    addPromo->setVisible(false);
    plat::App::instance().overlay().addChild(addPromo);

    game_ = std::make_shared<Game>();
    gRoot = game_.get();
    plat::App::instance().stage().addChild(game_);
    // The hook is set before loading starts, so progress from the very first sheet reaches the
    // bar.
    AssetsManager::setProgressHook([alive = std::weak_ptr<bool>(alive_), this](double p) {
        if (!alive.expired()) setProgress(p);
    });
    AssetsManager::initialiseAtlas();
    plat::App::instance().setFps(30);
    plat::App::instance().start();

    updateListener_ =
        plat::App::instance().stage().addEventListener(plat::EventType::EnterFrame, [this](plat::Event&) { update(); });
    updating_ = true;
    plat::App::instance().onFocus([alive = std::weak_ptr<bool>(alive_), this](bool gained) {
        if (!alive.expired()) onFocus(gained);
    });
    plat::App::instance().setKeyHandler([alive = std::weak_ptr<bool>(alive_), this](plat::Key k) {
        if (!alive.expired()) handleKeyDown(k);
    });
    onFocus(true);  // the first activation
}

void Main::showLoadingScreen() {
    const float W = static_cast<float>(DeviceManager::GameWidth());
    const float H = static_cast<float>(DeviceManager::GameHeight());
    if (auto bitmap = AssetsManager::getDynamicMediaBitmap("splash_bg")) {
        auto tex = plat::Texture::fromBitmap(bitmap);
        tex->setSmoothing(true);
        splash_ = std::make_shared<plat::Image>(tex);
        // A quarter turn anticlockwise, its own width across the screen's height.
        splash_->setRotation(static_cast<float>(-std::numbers::pi / 2));
        // After the turn the picture's x axis runs up the screen and its y axis runs to the right,
        // so the width is fitted to H and the height to W, and setY(H) brings it back into view. A
        // 640 x 960 picture on a 480 x 320 screen gets 320 / 640 = 0.5 and 480 / 960 = 0.5.
        splash_->setScaleX(H / static_cast<float>(tex->width()));
        splash_->setScaleY(W / static_cast<float>(tex->height()));
        splash_->setY(H);
        addChild(splash_);
    }
    const auto cw = [](double v) { return static_cast<float>(AssetsManager::convertWidth(v)); };
    const auto ch = [](double v) { return static_cast<float>(AssetsManager::convertHeight(v)); };
    loaderText_ =
        std::make_shared<plat::TextField>(W, ch(kTextHeight), kLoadingText, "Ubuntu", kTextSize, 0xffffff, true);
    loaderText_->setHAlign(plat::HAlign::Center);
    loaderText_->setVAlign(plat::VAlign::Center);
    loaderText_->setY(ch(kTextTop));
    addChild(loaderText_);

    barFrame_ = std::make_shared<plat::Quad>(cw(kBarWidth), ch(kBarHeight), kBarFrameColour);
    barFrame_->setX((W - barFrame_->width()) / 2);
    barFrame_->setY(ch(kBarTop));
    addChild(barFrame_);
    rect1 = std::make_shared<plat::Quad>(cw(kBarWidth - 2 * kBarInset), ch(kBarHeight - 2 * kBarInset), kBarFillColour);
    rect1->setX(barFrame_->x() + cw(kBarInset));
    rect1->setY(barFrame_->y() + ch(kBarInset));
    // The fill starts empty and grows rightwards from its left edge; a progress of 0.5 shows half
    // of its width.
    rect1->setScaleX(0);
    addChild(rect1);
}

void Main::setProgress(double p) {
    if (rect1) rect1->setScaleX(static_cast<float>(p));
}

void Main::update() {
    // Frames are counted only once the sheets are in, so slow loading does not use up the network
    // wait. Without a network the limit still lets the game go on.
    if (trade == 1 || !AssetsManager::initialised()) return;
    ++times;
    if (netInfo_ || times >= kNetworkWaitFrames) endLoadingScreen();
}

void Main::endLoadingScreen() {
    setProgress(1);
    // Parts can be null, for instance the splash when its picture could not be read. The raw
    // pointers stay valid because the owners are reset only after the loop.
    for (auto* part :
         {static_cast<plat::DisplayObject*>(splash_.get()), static_cast<plat::DisplayObject*>(loaderText_.get()),
          static_cast<plat::DisplayObject*>(barFrame_.get()), static_cast<plat::DisplayObject*>(rect1.get())})
        if (part) part->removeFromParent(true);
    splash_.reset();
    loaderText_.reset();
    barFrame_.reset();
    rect1.reset();
    // Game requests further sheets after this, and their progress has no bar left to move.
    AssetsManager::setProgressHook(nullptr);
    GameVars::init();
    GameVars::gameRef = game_.get();
    // Set after gameRef, since this value releases Game from its loading stage.
    trade = 1;
    plat::App::instance().stage().removeEventListener(plat::EventType::EnterFrame, updateListener_);
    // Tells the destructor that the listener is already gone.
    updating_ = false;
}

void Main::startProbe() {
    std::weak_ptr<bool> alive = alive_;
    // Each gain of focus adds a probe and earlier ones are kept, so the report that arrives last
    // decides netInfo_.
    probes_.push_back(std::make_unique<plat::Probe>(probeAddress(), [this, alive](bool reachable) {
        if (alive.expired()) return;
        netInfo_ = reachable;
        ++probeReports_;
    }));
}

void Main::onFocus(bool gained) {
    if (gained) {
        startProbe();
        AssetsManager::startMusic();
    } else {
        AssetsManager::stopMusic();
    }
}

void Main::handleKeyDown(plat::Key key) {
    if (key != plat::Key::Back) return;
    // A shown full-screen advert takes the key first and closes, and the keys just after it.
    const double now = plat::nowMs();
    if (plat::AdClient::handleBackKey()) {
        advertClosedMs_ = now;
        return;
    }
    // Presses inside the window are dropped without renewing it: it runs from the press that
    // closed the advert, so repeated presses cannot extend it.
    if (advertClosedMs_ && now - *advertClosedMs_ < kAdvertKeyMs) return;
    // Before the loading screen ends gameRef may still be unset, so the root stands in;
    // tryBackPress does nothing until a scene exists.
    if (!GameVars::gameRef) GameVars::gameRef = gRoot;
    if (GameVars::gameRef) GameVars::gameRef->tryBackPress();
}
