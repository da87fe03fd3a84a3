// The upgrade shop's third page: both looks of six decorations side by side, switching between owned looks.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"

namespace plat {
class Button;
}
class ShopSlot;

class DecorChooser : public plat::Sprite {
public:
    // Builds the twelve slots and the Back button; `onBack` runs on Back.
    explicit DecorChooser(std::function<void()> onBack);

    // Slot k (0..11): pair k / 2, the basic look when k is even, the upgraded one when odd.
    ShopSlot& slot(int k) const { return *slots_[static_cast<std::size_t>(k)]; }
    static constexpr int kSlots = 12;
    plat::Button& back() const { return *back_; }

private:
    void touch(int pair, bool upgraded);
    void showTicks(int pair);

    std::vector<std::shared_ptr<ShopSlot>> slots_;
    std::shared_ptr<plat::Button> back_;
    std::function<void()> onBack_;
    bool backed_ = false;
};
