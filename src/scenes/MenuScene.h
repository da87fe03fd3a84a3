// The dress shop's menu: the intro, Play (the level map), Help, the sound switch, the links and Back.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "scenes/MenuButtons.h"

namespace plat {
class AdClient;
class Button;
class Event;
class Image;
class Probe;
class Sprite;
class TextField;
}
class items;
class LevelMap;

class MenuScene : public plat::Sprite, public MenuButtons {
public:
    MenuScene();
    ~MenuScene() override;

    // The saved progress (progressObject) into the shared state, with the menu's defaults and
    // the first-run rule on checkPlayed.
    static void loadGames();

    // The back key.
    void tryExit();
    // Opens the level map (the Play button).
    void levelMaps();
    // Closes the level map (its Back button, the back key).
    void closeMap();

    // Answer of this scene's reachability probe: false until it reports.
    bool netInfo = false;
    bool reacehedMenu = false;  // the intro is over and the buttons exist
    bool levelmappage = false;  // the level map is open
    bool bannerAd = false;      // the map's banner was received and not yet removed
    std::vector<std::shared_ptr<plat::Image>> arrayMenus;  // the seven intro pictures
    std::shared_ptr<items> newUpimage;                     // the new-upgrades badge, if built

    LevelMap& map() { return *map_; }
    bool left() const { return leaving_; }
    // The probe has reported.
    bool probeAnswered() const { return probeAnswered_; }
    // The advertising client, once the map was opened.
    const std::shared_ptr<plat::AdClient>& ads() const { return ads_; }

private:
    void onAdded();
    void buildBackdrop();
    void startIntro();
    void introCurtains();
    void introFigures();
    void introTitle();
    void endIntro();
    void buildButtons();
    void buildSoundButton();
    void clickButtons(plat::Event& e);
    void listen(const std::shared_ptr<plat::Button>& b);
    void soundSwitch();
    void showMenuPieces(bool shown);
    void placePromo();
    void update();
    void onProbe(bool reachable);
    void pickLevel(int level);
    void clearMenus();
    void leave(const std::string& command);

    bool entered_ = false;
    bool leaving_ = false;
    bool probeAnswered_ = false;
    plat::ListenerId frameListener_ = 0;
    std::shared_ptr<plat::TextField> credit_;
    std::shared_ptr<plat::Image> mapPanel_;
    std::unique_ptr<LevelMap> map_;
    std::unique_ptr<plat::Probe> probe_;
    std::shared_ptr<plat::AdClient> ads_;
    std::shared_ptr<bool> alive_;
};
