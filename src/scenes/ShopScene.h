// The dress shop's upgrade shop: page 1 items, page 2 upgrades, the decoration chooser; money buys what later levels show.
#pragma once
#include <memory>
#include <vector>

#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace plat {
class Button;
class Image;
class TextField;
}  // namespace plat
class DecorChooser;
class ShopSlot;

class ShopScene : public plat::Sprite {
public:
    // Builds page 1 at once.
    ShopScene();
    ~ShopScene() override;

    // The back key, on any page: save, then the next level.
    void backToGames();

    // 1 or 2, or 3 while the chooser is open.
    int page() const { return page_; }
    // Slot n (1-based) of the page shown; nullptr when there is none.
    ShopSlot* slot(int n) const;
    int slotCount() const { return static_cast<int>(slots_.size()); }
    DecorChooser* chooser() const { return chooser_.get(); }
    plat::TextField* cashValue() const { return cashValue_.get(); }
    plat::Button* okButton() const { return ok_.get(); }
    plat::Button* pageButton() const { return pageBtn_.get(); }
    plat::Button* chooserButton() const { return chooserBtn_.get(); }
    bool left() const { return leaving_; }

    // Page switches and the chooser, as their buttons do.
    void toPage2();
    void toPage1();
    void openChooser();

private:
    void buildPage(int page);
    void removePage();
    void placeFurniture(int page);
    void buildChooserButton();
    void placeButtons();
    void closeChooser();
    void buy(std::size_t index);
    void update();
    void startFrames();
    void stopFrames();
    void leave();

    int page_ = 1;
    bool leaving_ = false;
    plat::ListenerId frameListener_ = 0;
    std::shared_ptr<plat::Image> panel_, title_;
    std::shared_ptr<plat::TextField> cashLabel_, cashValue_;
    std::vector<std::shared_ptr<ShopSlot>> slots_;
    std::shared_ptr<plat::Button> ok_, pageBtn_, chooserBtn_;
    std::shared_ptr<DecorChooser> chooser_;
};
