// The jewellery shop's menu: Play (the level map), Help, the sound switch, the links and Back to the top menu.
#pragma once
#include <memory>
#include <vector>

#include "screens/MenuSceneBase.h"

namespace plat {
class Button;
class Event;
class Image;
}  // namespace plat

class MenuSceneJewel : public MenuSceneBase {
public:
    MenuSceneJewel();

    // The jewellery shop's copy of the saved progress (progressObject) into the shared state,
    // the dress shop's fields included; the jewellery play scene's copy is the same.
    static void loadGames();

    // Closes the level map (its Back button, the back key).
    void closeMap() override;

    // Answer of the latest reachability probe of this menu: false until one reports.
    static inline bool netInfo = false;

    // The box that is the menu's panel and the map's.
    plat::Image* box() const { return box_.get(); }
    // The pictures the map hides: character, sand, title and table.
    const std::vector<std::shared_ptr<plat::Image>>& menuPictures() const { return pictures_; }
    // Probes started so far, and those that reported.
    int probesStarted() const { return static_cast<int>(probes_.size()); }
    int probesAnswered() const { return probesAnswered_; }

private:
    void onAdded() override;
    void clearPictures() override;
    void openMap() override;
    void buildPicture();
    void buildButtons();
    void showMenuPieces(bool shown);
    void placeBox(bool onMap);
    void onProbe(bool reachable) override;

    int probesAnswered_ = 0;
    std::shared_ptr<plat::Image> box_;
    std::vector<std::shared_ptr<plat::Image>> pictures_;
};
