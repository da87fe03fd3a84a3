// The dress shop's menu: the intro, Play (the level map), Help, the sound switch, the links and Back.
#pragma once
#include <memory>
#include <vector>

#include "screens/MenuSceneBase.h"

namespace plat {
class Button;
class Event;
class Image;
class TextField;
}  // namespace plat
class items;

class MenuScene : public MenuSceneBase {
public:
    MenuScene();

    // The saved progress (progressObject) into the shared state, with the menu's defaults and
    // the first-run rule on checkPlayed.
    static void loadGames();

    // Closes the level map (its Back button, the back key).
    void closeMap() override;

    // Answer of this scene's reachability probe: false until it reports.
    bool netInfo = false;
    std::vector<std::shared_ptr<plat::Image>> arrayMenus;  // the seven intro pictures
    std::shared_ptr<items> newUpimage;                     // the new-upgrades badge, if built

    // The probe has reported.
    bool probeAnswered() const { return probeAnswered_; }

private:
    void onAdded() override;
    void clearPictures() override;
    void openMap() override;
    void buildBackdrop();
    void startIntro();
    void introCurtains();
    void introFigures();
    void introTitle();
    void endIntro();
    void buildButtons();
    void showMenuPieces(bool shown);
    void placePromo();
    void update();
    void onProbe(bool reachable) override;

    bool probeAnswered_ = false;
    std::shared_ptr<plat::TextField> credit_;
    std::shared_ptr<plat::Image> mapPanel_;
};
