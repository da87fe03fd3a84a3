// What both shop menus share: the buttons' routes, picking a level, the back key, probes, the map's banner, leaving.
#pragma once
#include <memory>
#include <vector>

#include "events/Command.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "screens/LevelMap.h"
#include "screens/MenuButtons.h"

namespace plat {
class AdClient;
class Button;
class Event;
class Probe;
}  // namespace plat

class MenuSceneBase : public plat::Sprite, public MenuButtons {
public:
    // What differs between the shops: the two level fields a pick on the map sets, the commands
    // of that pick and of the Help button, the sound button's pictures and place, and the shop's
    // copy of the saved progress (read again by the back key).
    struct Routes {
        struct Pick {
            int* level;
            int* levels;
        } pick;
        struct Commands {
            Command play;
            Command help;
        } commands;
        struct Sound {
            const char *offUp, *offDown;  // while the sound is on
            const char *onUp, *onDown;    // while it is off
            double x, y;
        } sound;
        void (*loadProgress)();
    };

    MenuSceneBase(const LevelMap::Layout& layout, Routes routes);
    ~MenuSceneBase() override;

    // The back key: closes the map, or leaves for the top menu.
    void tryExit();
    // Closes the level map (its Back button, the back key).
    virtual void closeMap() = 0;

    bool reacehedMenu = false;  // the menu's buttons exist
    bool levelmappage = false;  // the level map is open
    bool bannerAd = false;      // the map's banner was received and not yet removed

    LevelMap& map() { return *map_; }
    bool left() const { return leaving_; }
    // The advertising client, once the map was opened.
    const std::shared_ptr<plat::AdClient>& ads() const { return ads_; }

protected:
    // Entering the stage the first time.
    virtual void onAdded() = 0;
    // Answer of a reachability probe, while the menu is still up.
    virtual void onProbe(bool reachable) = 0;
    // Lets go of the shop's own pictures while leaving.
    virtual void clearPictures() = 0;
    // Opens the level map (the Play button).
    virtual void openMap() = 0;

    // Routes the triggers of `b` to the menu's buttons.
    void listen(const std::shared_ptr<plat::Button>& b);
    // Builds the sound button for the sound now on or off.
    void buildSoundButton();
    // Starts a reachability probe of the menu.
    void startProbe();
    // Shows the map's banner, making the advertising client the first time.
    void askBanner();
    // Clears the menu and raises `command`.
    void leave(Command command);

    bool leaving_ = false;
    plat::ListenerId frameListener_ = 0;
    std::vector<std::unique_ptr<plat::Probe>> probes_;

private:
    void clickButtons(plat::Event& e);
    void soundSwitch();
    void pickLevel(int level);
    void clearMenus();

    Routes routes_;
    bool entered_ = false;
    std::unique_ptr<LevelMap> map_;
    std::shared_ptr<plat::AdClient> ads_;
    std::shared_ptr<bool> alive_;
};
