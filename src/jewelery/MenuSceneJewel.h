// The jewellery shop's menu: Play (the level map), Help, the sound switch, the links and Back to the top menu.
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
}
class LevelMap;

class MenuSceneJewel : public plat::Sprite, public MenuButtons {
public:
    MenuSceneJewel();
    ~MenuSceneJewel() override;

    // The jewellery shop's copy of the saved progress (progressObject) into the shared state,
    // the dress shop's fields included; the jewellery play scene's copy is the same.
    static void loadGames();

    // The back key: closes the map, or leaves for the top menu.
    void tryExit();
    // Opens the level map (the Play button).
    void levelMap();
    // Closes the level map (its Back button, the back key).
    void closeMap();

    // Answer of the latest reachability probe of this menu: false until one reports.
    static inline bool netInfo = false;
    bool reacehedMenu = false;  // the menu's buttons exist
    bool levelmappage = false;  // the map is open
    bool bannerAd = false;      // the map's banner was received and not yet removed

    LevelMap& map() { return *map_; }
    // The box that is the menu's panel and the map's.
    plat::Image* box() const { return box_.get(); }
    // The pictures the map hides: character, sand, title and table.
    const std::vector<std::shared_ptr<plat::Image>>& menuPictures() const { return pictures_; }
    bool left() const { return leaving_; }
    // Probes started so far, and those that reported.
    int probesStarted() const { return static_cast<int>(probes_.size()); }
    int probesAnswered() const { return probesAnswered_; }
    // The advertising client, once the map was opened.
    const std::shared_ptr<plat::AdClient>& ads() const { return ads_; }

private:
    void onAdded();
    void buildPicture();
    void buildButtons();
    void buildSoundButton();
    void listen(const std::shared_ptr<plat::Button>& b);
    void clickButtons(plat::Event& e);
    void soundSwitch();
    void showMenuPieces(bool shown);
    void placeBox(bool onMap);
    void startProbe();
    void onProbe(bool reachable);
    void askBanner();
    void pickLevel(int level);
    void clearMenus();
    void leave(const std::string& command);

    bool entered_ = false;
    bool leaving_ = false;
    int probesAnswered_ = 0;
    plat::ListenerId frameListener_ = 0;
    std::shared_ptr<plat::Image> box_;
    std::vector<std::shared_ptr<plat::Image>> pictures_;
    std::unique_ptr<LevelMap> map_;
    std::vector<std::unique_ptr<plat::Probe>> probes_;
    std::shared_ptr<plat::AdClient> ads_;
    std::shared_ptr<bool> alive_;
};
