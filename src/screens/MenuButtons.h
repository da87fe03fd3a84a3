// The buttons both shop menus have, and what the shared ones do: the links, showing, hiding and letting go.
#pragma once
#include <memory>

namespace plat {
class Button;
class EventDispatcher;
}  // namespace plat

class MenuButtons {
public:
    // The menu's buttons and the map's two (none before they are built).
    std::shared_ptr<plat::Button> playOut, helpOut, soundOut, mbBtn, backBtn, fbBtn, googleplayBtn;
    std::shared_ptr<plat::Button> mbBtn1, backBtn1;

protected:
    // Whether an event came from the button `b`.
    static bool is(const plat::EventDispatcher* from, const std::shared_ptr<plat::Button>& b);
    // Opens the link of a store, more-games or social button; false for any other button.
    bool openLink(const plat::EventDispatcher* from) const;
    // Shows or hides the menu's own buttons (not the map's).
    void showButtons(bool shown) const;
    // Removes the map's two buttons.
    void removeMapButtons();
    // Forgets every button.
    void dropButtons();
};
