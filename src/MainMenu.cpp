/*
 * Builds the top menu once it reaches the stage, answers its buttons, and runs the exit question
 * by reshaping the same screen. Each tap lands in clickButtons, which either serves the open
 * dialog or leaves through an event, flips the sound or opens a link. A network probe starts at
 * entry and again after No, and its answer decides whether the house clip is shown. exitShown_ and
 * cleared_ gate these paths: once clearmenus has run, taps, probe reports and the back key do
 * nothing.
 */
#include "MainMenu.h"

#include "AssetsManager.h"
#include "Main.h"
#include "events/GameEvent.h"
#include "platform/app/App.h"
#include "platform/app/Statics.h"
#include "platform/display/Button.h"
#include "platform/display/EventType.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/net/LinkOpener.h"
#include "platform/net/Probe.h"
#include "screens/PromoSpot.h"
#include "utils/BuildSettings.h"
#include "utils/DeviceManager.h"
#include "utils/ProgressCopy.h"
#include "utils/Settings.h"

#include <array>
#include <string>

namespace {

using AM = AssetsManager;

double designX(double v) { return AM::convertWidth(v); }
double designY(double v) { return AM::convertHeight(v); }

// Where the menu's pieces stand, in design units.
struct Place {
    double x, y;
};
constexpr Place kBox{120, 30};
constexpr Place kDialogBox{120, 90};  // moved lower; its x stays
constexpr Place kDress{350, 95};
constexpr Place kSand{0, 110};
constexpr Place kTitle{140, 50};
constexpr Place kShopButtons[] = {{165, 125}, {165, 165}, {165, 205}};  // dress, jewellery, sound
constexpr Place kCredit{5, 300};
constexpr Place kStore{5, 5};
constexpr Place kSocial{66, 3};
constexpr Place kQuestion{166, 110};
constexpr Place kYes{166, 180};
constexpr Place kNo{296, 180};
constexpr double kBoxStretch = 1.2;
constexpr double kDialogBoxWidth = 1.3, kDialogBoxHeight = 0.7;  // the box reshaped under the question
constexpr double kButtonScale = 1.2;
constexpr double kLinkScale = 0.7;
constexpr double kClipScale = 0.5;

// The pictures the exit dialog lets go of when it closes.
constexpr std::array<const char*, 5> kDialogTextures = {"exitgame", "jewelyes_0001", "jewelno_0001", "jewelyes_0002",
                                                        "jewelno_0002"};

// A function-local static is built on first call, so the enrolment below finds it ready whatever
// order the program's statics are set up in.
std::optional<std::string>& storeLinkOverride() {
    static std::optional<std::string> link;
    return link;
}
std::optional<std::string>& socialLinkOverride() {
    static std::optional<std::string> link;
    return link;
}
// Kept for its initialiser alone, which hands the two overrides and netInfo to Statics during
// static initialisation.
[[maybe_unused]] const bool kEnrolled =
    plat::Statics::enrolValues(storeLinkOverride(), socialLinkOverride(), MainMenu::netInfo);

}  // namespace

// The links are read at the moment of a tap, so a change here counts from the next tap; nullopt
// brings back the build setting.
void MainMenu::setLinks(std::optional<std::string> storeLink, std::optional<std::string> socialLink) {
    storeLinkOverride() = std::move(storeLink);
    socialLinkOverride() = std::move(socialLink);
}

// Building waits for AddedToStage, because startProbe calls weak_from_this, which is empty until a
// shared_ptr owns the menu.
MainMenu::MainMenu() {
    addEventListener(plat::EventType::AddedToStage, [this](plat::Event&) { init(); });
    // A menu that has left drops its probe: no late report shows the clip over the next scene.
    addEventListener(plat::EventType::RemovedFromStage, [this](plat::Event&) { probe_.reset(); });
}

// Defined here, where Probe is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
MainMenu::~MainMenu() = default;

void MainMenu::init() {
    // Being put on a stage again must not build a second set of pieces.
    removeEventListeners(plat::EventType::AddedToStage);
    Settings::loads();
    loadGames();
    exitShown_ = false;
    netInfo = false;
    startProbe();
    build();
}

void MainMenu::loadGames() { ProgressCopy::copy(ProgressCopy::Reader::TopMenu); }

// Adds at the end of the child list, so the order of calls is the drawing order, later pictures on
// top.
std::shared_ptr<plat::Image> MainMenu::addPicture(const char* name, double x, double y) {
    auto image = std::make_shared<plat::Image>(AM::getTexture(name));
    image->setName(name);
    image->setPosition(static_cast<float>(designX(x)), static_cast<float>(designY(y)));
    addChild(image);
    return image;
}

// Does not add the button to the tree; the caller picks the depth. The buttons made here share
// clickButtons, which tells them apart by pointer.
std::shared_ptr<plat::Button> MainMenu::makeButton(const char* up, const char* down, double x, double y, double scale) {
    auto button = std::make_shared<plat::Button>(AM::getTexture(up), "", AM::getTexture(down));
    button->setName(up);
    button->setPosition(static_cast<float>(designX(x)), static_cast<float>(designY(y)));
    button->setScale(static_cast<float>(scale));
    button->addEventListener(plat::EventType::Triggered, [this](plat::Event& e) { clickButtons(e); });
    return button;
}

void MainMenu::build() {
    // The backdrop is drawn opaque on every screen class.
    addPicture("jewelmenu_bg", 0, 0);
    addPicture("jewelmenu_curtain_01", 0, 0);
    box_ = addPicture("jewelmenu_box", kBox.x, kBox.y);
    box_->setScaleY(kBoxStretch);
    dress_ = addPicture("menu_dress", kDress.x, kDress.y);
    sand_ = addPicture("jewelmenu_bgsand2", kSand.x, kSand.y);
    title_ = addPicture("jewelmenutitle_lisselle", kTitle.x, kTitle.y);
    const Place dressAt = kShopButtons[0], jewelAt = kShopButtons[1];
    Wedtitle = addChild(makeButton("weddingdress_0001", "weddingdress_0002", dressAt.x, dressAt.y, kButtonScale));
    jewltitle = addChild(makeButton("jewlery_0001", "jewlery_0002", jewelAt.x, jewelAt.y, kButtonScale));
    soundFunc();
    credit_ = addPicture("created by morvane", kCredit.x, kCredit.y);
    googleplayBtn = addChild(makeButton("googleplay", "googleplay_over", kStore.x, kStore.y, kLinkScale));
    fbBtn = addChild(makeButton("facebook", "facebook_over", kSocial.x, kSocial.y, kLinkScale));
}

// The sound button, third in the box: it offers to switch sound off while it is on.
void MainMenu::soundFunc() {
    const bool on = Main::soundOn;
    soundOut =
        makeButton(on ? "jewelsoundoff_0001" : "jewelsoundon_0001", on ? "jewelsoundoff_0002" : "jewelsoundon_0002",
                   kShopButtons[2].x, kShopButtons[2].y, kButtonScale);
    // Kept directly above the jewellery button, so a rebuilt sound button returns to its old
    // depth. With the eight children build has added by then, jewltitle is at index 7 and this
    // button goes in at 8.
    const int index = jewltitle ? childIndex(jewltitle.get()) + 1 : numChildren();
    addChildAt(soundOut, index);
}

// The order matters: stopMusic and startMusic both run while soundOn is true, and soundFunc reads
// the flag after the flip to choose its pictures.
void MainMenu::toggleSound() {
    if (Main::soundOn) AM::stopMusic();
    removeChild(soundOut, true);
    Main::soundOn = !Main::soundOn;
    soundFunc();
    if (Main::soundOn) AM::startMusic();
}

void MainMenu::clickButtons(plat::Event& e) {
    if (cleared_) return;
    auto* source = e.currentTarget();
    // While the question is open only Yes and No count; a tap on another button ends here.
    if (exitShown_) {
        if (yesOuts && source == yesOuts.get())
            closeBox(true);
        else if (noOuts && source == noOuts.get())
            closeBox(false);
        return;
    }
    if (source == Wedtitle.get()) {
        leave(Command::Menu);
    } else if (source == jewltitle.get()) {
        leave(Command::JewelMenu);
    } else if (source == soundOut.get()) {
        toggleSound();
    } else if (source == fbBtn.get()) {
        plat::LinkOpener::shared()->open(socialLinkOverride().value_or(BuildSettings::socialLink()));
    } else if (source == googleplayBtn.get()) {
        plat::LinkOpener::shared()->open(storeLinkOverride().value_or(BuildSettings::storeLink()));
    }
}

// Clearing comes first because the dispatch may replace the scene; cleared_ then also stops a
// second tap from sending another command.
void MainMenu::leave(Command command) {
    clearmenus();
    GameEvent event(command);
    dispatchEvent(event);  // the router replaces this scene; nothing below may touch it
}

void MainMenu::startProbe() {
    std::weak_ptr<plat::DisplayObject> self = weak_from_this();
    // Assigning drops the previous probe, so at most one is held.
    probe_ = std::make_unique<plat::Probe>(Main::probeAddress(), [this, self](bool reachable) {
        if (self.expired()) return;  // a late report never reaches a menu that is gone
        onProbe(reachable);
    });
}

void MainMenu::onProbe(bool reachable) {
    if (cleared_) return;
    // The answer is recorded even while the dialog keeps the clip away.
    netInfo = reachable;
    // Not over the exit question: the dialog's No starts a new probe that shows it again.
    if (reachable && !exitShown_) showClip();
}

void MainMenu::showClip() {
    // Its y stays where the last screen put it; its picture is kept whole on the screen.
    const bool widest = DeviceManager::usesDpi() == DeviceManager::usesXhdpi;
    PromoSpot::show(widest ? 450 : 400, std::nullopt, kClipScale);
}

void MainMenu::tryExit() {
    if (cleared_ || exitShown_) return;
    loadGames();
    addBox();
    exitShown_ = true;
}

void MainMenu::addBox() {
    showMenuPieces(false);
    PromoSpot::hide();
    box_->setScaleX(static_cast<float>(kDialogBoxWidth));
    box_->setScaleY(static_cast<float>(kDialogBoxHeight));
    box_->setY(static_cast<float>(designY(kDialogBox.y)));
    test1_ = addPicture("exitgame", kQuestion.x, kQuestion.y);
    yesOuts = addChild(makeButton("jewelyes_0001", "jewelyes_0002", kYes.x, kYes.y, 1));
    noOuts = addChild(makeButton("jewelno_0001", "jewelno_0002", kNo.x, kNo.y, 1));
}

// What the exit dialog hides, and shows again on No.
void MainMenu::showMenuPieces(bool shown) {
    // Read afresh on each call, since toggleSound replaces soundOut. The box, backdrop and curtain
    // stay visible behind the question.
    const plat::DisplayObjectPtr pieces[] = {dress_,  sand_, title_,        Wedtitle, jewltitle,
                                             credit_, fbBtn, googleplayBtn, soundOut};
    for (const auto& piece : pieces) {
        if (piece) piece->setVisible(shown);
    }
}

void MainMenu::closeBox(bool quitting) {
    for (const char* name : kDialogTextures) AM::destroyTexture(name);
    if (!quitting) exitShown_ = false;
    const plat::DisplayObjectPtr dialog[] = {test1_, yesOuts, noOuts};
    for (const auto& piece : dialog) {
        if (piece) removeChild(piece, true);
    }
    test1_.reset();
    yesOuts.reset();
    noOuts.reset();
    if (quitting) {
        clearmenus();
        // Nothing is saved here; the main loop ends after this turn.
        if (auto* app = plat::App::current()) app->quit();
        return;
    }
    // Undoes addBox: the box returns to scale 1 by 1.2 at design y 30, from 1.3 by 0.7 at y 90.
    box_->setScaleX(1);
    box_->setScaleY(kBoxStretch);
    box_->setY(static_cast<float>(designY(kBox.y)));
    showMenuPieces(true);
    // addBox hid the clip, and it comes back only with a new report that the network is reachable.
    startProbe();
}

// Both leave and closeBox come here, and cleared_ turns a repeated call into nothing.
void MainMenu::clearmenus() {
    if (cleared_) return;
    cleared_ = true;
    probe_.reset();
    // Every picture and button the menu holds is released and removed.
    for (auto* image : {&box_, &dress_, &sand_, &title_, &credit_, &test1_}) {
        if (*image) removeChild(image->get(), true);
        image->reset();
    }
    for (auto* button : {&Wedtitle, &jewltitle, &soundOut, &fbBtn, &googleplayBtn, &yesOuts, &noOuts}) {
        if (*button) {
            (*button)->removeEventListeners(plat::EventType::Triggered);
            removeChild(button->get(), true);
        }
        button->reset();
    }
    PromoSpot::hide();
    plat::juggler().purge();
    // Takes what no member holds, such as the backdrop and the curtain.
    removeChildren(true);
}
