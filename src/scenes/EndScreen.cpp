/*
 * Gives the end screens their shared frame and makes sure they are built once and left once. The
 * first time the screen itself is added, build runs and places the decor, title, lines and buttons
 * through the helpers here. A button's action can end in leave, which empties the screen and then
 * raises the command.
 */
#include "scenes/EndScreen.h"

#include "events/GameEvent.h"
#include "platform/display/Button.h"
#include "platform/display/EventType.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "scenes/ScreenDecor.h"

namespace {
using D = ScreenDecor;
constexpr double kCentreX = 240, kCentreY = 165;
constexpr double kTitleY = 40;
constexpr double kLineTop = 100, kLineStep = 30, kLineH = 24, kTextSize = 18;
constexpr double kLabelX = 130, kLabelW = 100, kValueX = 240, kValueW = 120;
} // namespace

EndScreen::EndScreen() {
    addEventListener(plat::EventType::AddedToStage, [this](plat::Event& e) {
        // Events from other targets are passed over, and a second adding does not build again.
        if (e.target() != this || built_) return;
        built_ = true;
        build();
    });
}

EndScreen::~EndScreen() = default;

void EndScreen::decor(float panelScaleX, float panelScaleY) {
    D::menuDecor(*this);
    D::panel(*this, kCentreX, kCentreY, panelScaleX, panelScaleY);
}

void EndScreen::title(const std::string& picture) {
    auto img = D::picture(*this, picture, 0, kTitleY);
    // The width is known only once the picture exists, so it is made at x 0 and then centred.
    // addButton does the same.
    img->setX(D::dw(kCentreX) - img->width() / 2);
    img->setTouchable(false);
}

void EndScreen::line(int row, const std::string& label, const std::string& value) {
    // Row 2, for example, stands at 100 + 30 x 2 = 160.
    const double y = kLineTop + kLineStep * row;
    auto l = D::text(*this, label, kLabelX, y, kLabelW, kLineH, kTextSize, D::kPanelInk);
    l->setHAlign(plat::HAlign::Right);
    auto v = D::text(*this, value, kValueX, y, kValueW, kLineH, kTextSize, D::kPanelInk);
    v->setHAlign(plat::HAlign::Left);
    // The field itself is kept, so lineValue reads the text as it is shown at that moment.
    lines_.push_back({label, v});
}

std::string EndScreen::lineValue(const std::string& label) const {
    for (const Line& l : lines_)
        if (l.label == label) return l.value->text();
    return {};
}

std::shared_ptr<plat::Button> EndScreen::addButton(const std::string& up, const std::string& down, double cx,
                                                   double y, std::function<void()> action, float scale) {
    auto b = D::button(*this, up, down, 0, y, scale);
    b->setX(D::dw(cx) - b->width() / 2);
    b->addEventListener(plat::EventType::Triggered, [this, action = std::move(action)](plat::Event&) {
        if (!leaving_) action();
    });
    return b;
}

void EndScreen::leave(const std::string& command) {
    if (leaving_) return;
    // Set before onLeave, so neither a tap nor a second leave from inside the hook gets through.
    leaving_ = true;
    onLeave();
    // The kept value fields are let go before the children are released.
    lines_.clear();
    removeChildren(true);
    GameEvent event(command);
    dispatchEvent(event);
}
