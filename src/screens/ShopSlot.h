// One slot of the upgrade shop or the decoration chooser: the box, its picture, a tick and a price label.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace plat {
class Event;
class Image;
class TextField;
}  // namespace plat

class ShopSlot : public plat::Sprite {
public:
    // What one shop's slots look like: the box picture, how far below the box's top the price
    // stands, its colour, and the price's opacity while the slot is dimmed (1: it stays opaque).
    struct Look {
        const char* box;
        double labelDrop;
        std::uint32_t ink;
        float dimmedLabel;
    };
    // The opacity of a slot that cannot be bought now.
    static constexpr float kDimAlpha = 0.3f;

    // The box at design (x, y), the picture fitted on it, an optional overlay and a price label
    // (none when `price` is empty).
    ShopSlot(const std::string& picture, const char* overlay, const std::string& price, double x, double y,
             const Look& look);

    // Box, picture and overlay at `alpha`; below 1 the price label takes the look's dimmed opacity.
    void setDim(float alpha);
    // The slot as the money and its flag leave it: a bought one ticked and opaque, one that can
    // be bought opaque and listening, any other dimmed; only the buyable one listens.
    void showState(bool bought, bool buyable);
    float dim() const;
    void showTick(bool shown);
    bool tickShown() const;
    // While listening, a touch that begins on the slot calls `onTouch`.
    void setListening(bool on);
    bool listening() const { return listener_ != 0; }
    void onTouch(std::function<void()> fn) { onTouch_ = std::move(fn); }

    plat::Image* box() const { return box_.get(); }
    // The item's picture, named after its atlas region.
    plat::Image* picture() const { return picture_.get(); }
    plat::TextField* label() const { return label_.get(); }
    plat::Sprite* overlay() const { return overlay_.get(); }

private:
    void touched(plat::Event& e);

    std::shared_ptr<plat::Image> box_, picture_, tick_;
    std::shared_ptr<plat::Sprite> overlay_;
    std::shared_ptr<plat::TextField> label_;
    std::function<void()> onTouch_;
    plat::ListenerId listener_ = 0;
    float dimmedLabel_ = 1;
};
