/*
 * Builds a shop slot as a stack of box, picture, optional overlay, tick and optional price label,
 * then switches its look and its touch listener. The box is made first because its scaled size
 * sets where the picture and overlay go and how wide the label is. showState() drives the
 * listener, the opacity and the tick together, and a touch reaches the owner's callback only while
 * the listener is registered.
 */
#include "screens/ShopSlot.h"

#include "AssetsManager.h"
#include "platform/display/EventType.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "screens/ScreenDecor.h"

#include <algorithm>

namespace {
using D = ScreenDecor;
constexpr float kBoxScale = 1.3f;
constexpr double kTickInset = 13;
constexpr double kLabelH = 14, kLabelSize = 12;
constexpr float kFit = 0.85f;  // share of the box a picture may cover

// Scales `img` down to fit in w x h and centres it on (cx, cy).
void fitCentred(plat::Image& img, float w, float h, float cx, float cy) {
    // The cap of 1 keeps small pictures at their own size, and the inner max avoids dividing by
    // zero. `img` must still be unscaled here, because setScale replaces its scale. In a 100 x 100
    // box a 170 x 85 picture gets min(1, 85/170, 85/85) = 0.5.
    const float s = std::min({1.0f, w * kFit / std::max(1.0f, img.width()), h * kFit / std::max(1.0f, img.height())});
    img.setScale(s);
    img.setPosition(cx - img.width() / 2, cy - img.height() / 2);
    img.setTouchable(false);
}
}  // namespace

ShopSlot::ShopSlot(const std::string& picture, const char* overlay, const std::string& price, double x, double y,
                   const Look& look)
    : dimmedLabel_(look.dimmedLabel) {
    setPosition(D::dw(x), D::dh(y));
    box_ = std::make_shared<plat::Image>(AssetsManager::getTexture(look.box));
    box_->setScale(kBoxScale);
    addChild(box_);
    // Read after setScale, so both already include kBoxScale and are in stage pixels.
    const float w = box_->width(), h = box_->height();
    picture_ = std::make_shared<plat::Image>(AssetsManager::getTexture(picture));
    picture_->setName(picture);
    fitCentred(*picture_, w, h, w / 2, h / 2);
    addChild(picture_);
    if (overlay) {
        overlay_ = std::make_shared<plat::Sprite>();
        auto img = std::make_shared<plat::Image>(AssetsManager::getTexture(overlay));
        // In a 100 x 100 box the overlay is fitted to 42.5 x 42.5 at most and centred on (70, 45),
        // right of the middle and slightly above it.
        fitCentred(*img, w / 2, h / 2, w * 0.7f, h * 0.45f);
        overlay_->addChild(img);
        overlay_->setTouchable(false);
        addChild(overlay_);
    }
    tick_ = std::make_shared<plat::Image>(AssetsManager::getTexture("tick"));
    tick_->setPosition(D::dw(kTickInset), D::dh(kTickInset));
    tick_->setTouchable(false);
    tick_->setVisible(false);
    addChild(tick_);
    if (!price.empty()) {
        label_ = D::text(*this, price, 0, look.labelDrop, 0, kLabelH, kLabelSize, look.ink);
        // The width is set here and not in the call above, because `w` is already in stage pixels
        // and D::text would convert it once more.
        label_->setBoxSize(w, D::dh(kLabelH));
    }
}

void ShopSlot::setDim(float alpha) {
    box_->setAlpha(alpha);
    picture_->setAlpha(alpha);
    if (overlay_) overlay_->setAlpha(alpha);
    if (label_) label_->setAlpha(alpha < 1 ? dimmedLabel_ : 1.0f);
}

void ShopSlot::showState(bool bought, bool buyable) {
    // A bought slot passed with `buyable` false stays opaque but stops listening, so it cannot be
    // touched again.
    setListening(buyable);
    setDim(bought || buyable ? 1.0f : kDimAlpha);
    showTick(bought);
}

float ShopSlot::dim() const { return box_->alpha(); }

void ShopSlot::showTick(bool shown) { tick_->setVisible(shown); }
bool ShopSlot::tickShown() const { return tick_->visible(); }

void ShopSlot::setListening(bool on) {
    // Id 0 means no listener. The two checks make repeated calls harmless: the handler is never
    // registered twice.
    if (on && !listener_) listener_ = addEventListener(plat::EventType::Touch, [this](plat::Event& e) { touched(e); });
    if (!on && listener_) {
        removeEventListener(plat::EventType::Touch, listener_);
        listener_ = 0;
    }
}

void ShopSlot::touched(plat::Event& e) {
    auto* te = dynamic_cast<plat::TouchEvent*>(&e);
    if (te && te->getTouch(this, plat::TouchPhase::Began) && onTouch_) onTouch_();
}
