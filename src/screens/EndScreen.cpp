/*
 * Lays out an end page and takes the player out of it by one command. The first time the screen
 * joins the stage, build() runs; page() then puts up the decor, the title, the buttons from the
 * bottom, and the text lines in the space left between. Button taps, probe answers and repeated
 * exits are ignored once leaving_ is set. leave() empties the screen before it raises the command,
 * so a listener finds it already cleared.
 */
#include "screens/EndScreen.h"

#include "Main.h"
#include "events/GameEvent.h"
#include "platform/ads/AdClient.h"
#include "platform/display/Button.h"
#include "platform/display/EventType.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/net/Probe.h"
#include "screens/PromoSpot.h"
#include "screens/ScreenDecor.h"
#include "utils/BuildSettings.h"
#include "utils/DeviceManager.h"

namespace {
using D = ScreenDecor;
constexpr double kCentreX = 240, kCentreY = 165;
constexpr double kLineStep = 34, kLineH = 24, kTextSize = 18;
constexpr double kLabelX = 130, kLabelW = 100, kValueX = 240, kValueW = 120;
constexpr double kButtonGap = 10;
}  // namespace

EndScreen::EndScreen(const Look& look) : look_(&look), alive_(std::make_shared<bool>(true)) {
    addEventListener(plat::EventType::AddedToStage, [this](plat::Event& e) {
        // Events whose target is another object are passed over; built_ is set before build(), so
        // adding the screen again builds nothing twice.
        if (e.target() != this || built_) return;
        built_ = true;
        build();
    });
}

EndScreen::~EndScreen() {
    // Expires the weak pointers held by probe callbacks. ads_ stays set after leave(), so
    // dispose() can be called a second time here.
    alive_.reset();
    if (ads_) ads_->dispose();
}

void EndScreen::page(const Page& p) {
    decor(p.panelScaleX, p.panelScaleY);
    // title() answers in stage units; dividing by dh(1), the stage height of one design unit,
    // brings it back to design units.
    const double titleFoot = look_->titleY + title(p.title) / D::dh(1);
    // The buttons from the foot up, so the last one ends at the look's foot.
    double top = look_->buttonsFoot;
    std::vector<std::shared_ptr<plat::Button>> column;
    for (auto way = p.ways.rbegin(); way != p.ways.rend(); ++way) {
        const Command command = way->command;
        // Built at y 0 because the height is known only once the button exists. With a foot of 300
        // and two buttons 40 high, their tops land at 260 and 210.
        auto b = addButton(
            way->up, way->down, kCentreX, 0, [this, command] { leave(command); }, look_->buttonScale);
        top -= b->height() / D::dh(1);
        b->setY(D::dh(top));
        top -= kButtonGap;
    }
    // top has gone one gap past the highest button, so the gap is added back. Three lines take 34
    // * 2 + 24 = 92; in a room of 150 the first starts 29 below the title's foot.
    const double room = top + kButtonGap - titleFoot;
    const double block = kLineStep * (static_cast<double>(p.lines.size()) - 1) + kLineH;
    const double first = titleFoot + (room - block) / 2;
    for (std::size_t i = 0; i < p.lines.size(); ++i)
        line(first + kLineStep * static_cast<double>(i), p.lines[i].first, p.lines[i].second);
}

void EndScreen::decor(float panelScaleX, float panelScaleY) {
    look_->decor(*this);
    D::panel(*this, kCentreX, kCentreY, panelScaleX, panelScaleY, look_->panel);
}

float EndScreen::title(const std::string& picture) {
    auto img = D::picture(*this, picture, 0, look_->titleY);
    img->setX(D::dw(kCentreX) - img->width() / 2);
    img->setTouchable(false);
    return img->height();
}

void EndScreen::line(double y, const std::string& label, const std::string& value) {
    auto l = D::text(*this, label, kLabelX, y, kLabelW, kLineH, kTextSize, look_->ink);
    l->setHAlign(plat::HAlign::Right);
    auto v = D::text(*this, value, kValueX, y, kValueW, kLineH, kTextSize, look_->ink);
    v->setHAlign(plat::HAlign::Left);
    lines_.push_back({label, v});
}

// With duplicate labels the one added first wins; after leave() the list is empty and so is the
// answer.
std::string EndScreen::lineValue(const std::string& label) const {
    for (const Line& l : lines_)
        if (l.label == label) return l.value->text();
    return {};
}

std::shared_ptr<plat::Button> EndScreen::addButton(const std::string& up, const std::string& down, double cx, double y,
                                                   std::function<void()> action, float scale) {
    auto b = D::button(*this, up, down, 0, y, scale);
    b->setX(D::dw(cx) - b->width() / 2);
    b->addEventListener(plat::EventType::Triggered, [this, action = std::move(action)](plat::Event&) {
        if (!leaving_) action();
    });
    return b;
}

void EndScreen::probe(std::function<void(bool)> onAnswer) {
    std::weak_ptr<bool> alive = alive_;
    probe_ = std::make_unique<plat::Probe>(Main::probeAddress(),
                                           [this, alive, onAnswer = std::move(onAnswer)](bool reachable) {
                                               // The weak pointer is tested first: leaving_ may be
                                               // read only while the screen exists.
                                               if (alive.expired() || leaving_) return;
                                               probeAnswered_ = true;
                                               onAnswer(reachable);
                                           });
}

double EndScreen::PromoPlace::x(int dpi) const {
    if (dpi == DeviceManager::usesXhdpi) return xXhdpi;
    if (dpi == DeviceManager::usesXdpi) return xXdpi;
    return xOther;
}

void EndScreen::promoWhenReachable(const PromoPlace& place) {
    probe([place](bool reachable) {
        if (reachable) PromoSpot::show(place.x(DeviceManager::usesDpi()), place.y, place.scale);
    });
}

void EndScreen::requestBanner() {
    if (!ads_) ads_ = plat::AdClient::create();
    ads_->setBannerUnitId(BuildSettings::bannerUnitId());
    // A banner that comes in moves a house advert already shown out from under it.
    ads_->on(plat::AdReport::BannerReceived, [] { PromoSpot::refresh(); });
    ads_->showBanner();
}

void EndScreen::leave(Command command) {
    if (leaving_) return;
    leaving_ = true;
    if (ads_) ads_->dispose();
    if (probe_) probe_->stop();  // a late answer is dropped
    // Runs while the lines and children are still there, so an override can read lineValue().
    onLeave();
    lines_.clear();
    removeChildren(true);
    GameEvent event(command);
    dispatchEvent(event);
}
