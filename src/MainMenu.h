// The top menu: the hub that loads saved progress and offers the two shops, sound, links and exit.
#pragma once
#include "events/Command.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <optional>
#include <string>

namespace plat {
class Button;
class Event;
class Image;
class Probe;
}  // namespace plat

class MainMenu : public plat::Sprite {
public:
    MainMenu();
    ~MainMenu() override;

    // The back key: opens the exit dialog once.
    void tryExit();
    // The top menu's copy of the saved progress into GameVars.
    static void loadGames();

    // The two link addresses: the build settings unless replaced (tests).
    static void setLinks(std::optional<std::string> storeLink, std::optional<std::string> socialLink);

    // The answer of the menu's latest probe.
    static inline bool netInfo = false;
    bool exitShown() const { return exitShown_; }

private:
    void init();
    void startProbe();
    void onProbe(bool reachable);
    void build();
    void soundFunc();
    void clickButtons(plat::Event& e);
    void toggleSound();
    void addBox();
    void showMenuPieces(bool shown);
    void closeBox(bool quitting);
    void clearmenus();
    void leave(Command command);
    void showClip();
    std::shared_ptr<plat::Button> makeButton(const char* up, const char* down, double x, double y, double scale);
    std::shared_ptr<plat::Image> addPicture(const char* name, double x, double y);

    bool exitShown_ = false;
    bool cleared_ = false;
    std::unique_ptr<plat::Probe> probe_;

    std::shared_ptr<plat::Image> box_, dress_, sand_, title_, credit_, test1_;
    std::shared_ptr<plat::Button> Wedtitle, jewltitle, soundOut, fbBtn, googleplayBtn, yesOuts, noOuts;
};
