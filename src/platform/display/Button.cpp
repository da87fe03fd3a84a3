/*
 * Wraps a background picture and an optional label in an inner sprite, and drives them from touch
 * events. Each touch phase leads to showState, which swaps in the down picture or shrinks the
 * inner sprite when there is none. A release within the bounds dispatches Triggered. Scaling and
 * fading act on the inner sprite, leaving the button's own scale and alpha alone.
 */
#include "platform/display/Button.h"

#include "platform/display/EventType.h"
#include "platform/display/TouchEvent.h"

namespace plat {
namespace {
constexpr float pressedScale = 0.9f;
constexpr float disabledAlpha = 0.5f;
// How far (stage pixels) a pressed touch may stray outside before the button lets go.
constexpr float strayMargin = 40.0f;
}  // namespace

// background_ is built from the member up_, not the moved-from parameter, so the class must
// declare up_ before background_.
Button::Button(TexturePtr up, std::string text, TexturePtr down)
    : up_(std::move(up)),
      down_(std::move(down)),
      contents_(std::make_shared<Sprite>()),
      background_(std::make_shared<Image>(up_)) {
    contents_->addChild(background_);
    addChild(contents_);
    if (!text.empty()) setText(std::move(text));
    addEventListener(EventType::Touch, [this](Event& e) { onTouch(e); });
}

void Button::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    contents_->setAlpha(enabled ? 1.0f : disabledAlpha);
    // Touches are ignored once disabled, so a button held at this moment would otherwise stay
    // drawn as pressed.
    if (!enabled) showState(false);
}

const std::string& Button::text() const {
    static const std::string none;
    return label_ ? label_->text() : none;
}

void Button::setText(std::string text) { textField().setText(std::move(text)); }

TextField& Button::textField() {
    if (!label_) {
        label_ = std::make_shared<TextField>(background_->frameWidth(), background_->frameHeight(), "");
        label_->setTouchable(false);
        contents_->addChild(label_);
    }
    return *label_;
}

void Button::setUpState(TexturePtr up) {
    up_ = std::move(up);
    // While the down picture is showing, the new up picture is only stored; the next
    // showState(false) displays it.
    if (!pressed_ || !down_) {
        background_->setTexture(up_);
        background_->readjustSize();
    }
    if (label_) label_->setBoxSize(background_->frameWidth(), background_->frameHeight());
}

void Button::setDownState(TexturePtr down) {
    down_ = std::move(down);
    // Refreshes a held button: a new down picture replaces the shrink, and null brings the shrink
    // back.
    if (pressed_) showState(true);
}

void Button::showState(bool down) {
    pressed_ = down;
    const TexturePtr& shown = (down && down_) ? down_ : up_;
    background_->setTexture(shown);
    background_->readjustSize();
    // Without a down picture, shrink around the centre while pressed.
    const bool shrink = down && !down_;
    const float w = background_->frameWidth(), h = background_->frameHeight();
    contents_->setScale(shrink ? pressedScale : 1.0f);
    // Half of the lost size goes on each side: a width of 100 shrinks to 90 and moves right by 5.
    contents_->setPosition(shrink ? w * (1 - pressedScale) / 2 : 0, shrink ? h * (1 - pressedScale) / 2 : 0);
}

void Button::onTouch(Event& event) {
    auto& te = static_cast<TouchEvent&>(event);
    const Touch* touch = te.getTouch(this);
    if (!enabled_ || !touch) return;
    switch (touch->phase) {
    case TouchPhase::Began: showState(true); break;
    case TouchPhase::Moved: {
        // Pressed while the touch stays near, released when it strays (and pressed again on return).
        const Rect r = bounds(nullptr);
        // Bounds spanning 100 to 180 across keep the press from 60 to 220.
        const bool near = touch->globalX >= r.x - strayMargin && touch->globalX <= r.right() + strayMargin &&
                          touch->globalY >= r.y - strayMargin && touch->globalY <= r.bottom() + strayMargin;
        if (near != pressed_) showState(near);
        break;
    }
    case TouchPhase::Ended: {
        // Released first, so the bounds below are measured with the contents back at full scale.
        // The stray margin does not count there: a touch lifted 20 pixels outside was still shown
        // as pressed, but triggers nothing.
        showState(false);
        const Point local = globalToLocal({touch->globalX, touch->globalY});
        if (bounds(this).contains(local)) dispatchEventWith(EventType::Triggered, true);
        break;
    }
    case TouchPhase::Cancelled: showState(false); break;
    default: break;
    }
}

}  // namespace plat
