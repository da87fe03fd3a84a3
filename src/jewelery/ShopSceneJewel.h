// The jewellery shop's upgrade shop: one page of 28 ornaments and furniture bought with the jewellery money.
#pragma once
#include <memory>
#include <vector>

#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace plat {
class Button;
class TextField;
}  // namespace plat
class ShopSlot;

class ShopSceneJewel : public plat::Sprite {
public:
    static constexpr int kColumns = 7;

    // Builds the whole page at once, then saves.
    ShopSceneJewel();
    ~ShopSceneJewel() override;

    // The back key, as the close button: save, then the next level.
    void backToGames();

    // Slot n (1..28); nullptr when there is none.
    ShopSlot* slot(int n) const;
    int slotCount() const { return static_cast<int>(slots_.size()); }
    plat::TextField* cashValue() const { return cashValue_.get(); }
    plat::Button* closeButton() const { return close_.get(); }
    bool left() const { return leaving_; }

private:
    void buildSlots();
    void buy(std::size_t index);
    void update();
    void leave();

    bool leaving_ = false;
    plat::ListenerId frameListener_ = 0;
    std::shared_ptr<plat::TextField> cashValue_;
    std::vector<std::shared_ptr<ShopSlot>> slots_;
    std::shared_ptr<plat::Button> close_;
};
