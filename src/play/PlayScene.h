// The base of both shops' play scenes: level clock, HUD, the boxes and their buttons, pause and
// resume, the back key, leaving, the end-of-level commit and the advert wait after a passed level.
#pragma once
#include <initializer_list>
#include <memory>
#include <vector>

#include "events/Command.h"
#include "platform/display/Sprite.h"
#include "play/AdvertWait.h"
#include "play/PlayBox.h"
#include "play/PlayFrames.h"
#include "play/PlayHud.h"

namespace plat {
class Button;
class DisplayObject;
class Event;
class Probe;
}  // namespace plat
class Counter;

class PlayScene : public plat::Sprite {
public:
    // What differs between the shops in the shared flow: pictures, commands and the shared state's
    // fields of the shop's progress. Each shop's folder fills one, field by field by name.
    struct Shop {
        const PlayBox::Looks& boxes;
        const PlayHud::Pictures& hud;
        AdvertWait::Plan advert;
        // The commands of the level's three ends and of the pause box's Menu.
        struct Routes {
            Command levelUp, gameWon, gameOver, menu;
        } routes;
        bool menuResumes = false;  // the pause box's Menu lets go of the halt before leaving
        struct Progress {
            int& level;       // the level in play
            int& levels;      // the level to resume
            int& storelevel;  // the highest level unlocked
            double& score;    // the shop's saved money
        } progress;
        void (*onAdvertTimeout)() = nullptr;  // runs when no advert came in time
    };

    ~PlayScene() override;

    // Every button of the scene.
    void clickButtons(plat::Event& e);
    // Play halts and the pause, help or exit box opens.
    void pauseCheck();
    void helpDisplay();
    void addBox();
    // The back key.
    void tryExit();
    // The sound switch.
    void soundUp();
    // The clock ran out.
    void timesUp();

    int secondsLeft() const;
    bool levelEnded() const { return ended_; }
    bool advertWaiting() const { return advert_.waiting(); }
    bool boxIsOpen() const { return box_ != nullptr; }
    bool boxOpen(PlayBox::Kind kind) const { return box_ && box_->kind() == kind; }
    PlayBox::Kind openBoxKind() const { return box_ ? box_->kind() : PlayBox::Kind::Target; }
    bool pauseBoxOpen() const { return boxOpen(PlayBox::Kind::Pause); }
    bool helpBoxOpen() const { return boxOpen(PlayBox::Kind::Help); }
    // The probe's answer: the network was found reachable.
    void setNetworkReachable(bool reachable) { probeAnswer_ = reachable; }

    // Both shops draw from the game's one random source: a deck shuffled in place, a draw in [0, 1).
    static void shuffle(std::vector<int>& deck);
    static double random01();
    // Depth order of the figures on a floor: the smaller y + height first (drawn further back).
    static bool depthOrder(const plat::DisplayObject& a, const plat::DisplayObject& b);

protected:
    // Unless `setUpWhenAdded` is false (tests then build parts alone), the set-up runs when the
    // scene joins the display tree, after a reachability probe has started.
    explicit PlayScene(const Shop& shop, bool setUpWhenAdded = true);

    // ---- what each shop supplies
    virtual void setUp() = 0;                  // runs once the scene joins the display tree
    virtual void actions() = 0;                // one played frame
    virtual void clearAll() = 0;               // clears the scene before it is left
    virtual plat::Sprite& boxLayer() = 0;      // where every box but the exit box goes
    virtual void pauseActors(bool still) = 0;  // walking figures stand still, or walk again
    virtual void beforeHalt() {}               // a box is about to open over play
    virtual void onTargetClosed() {}           // the target box closed, before play starts
    virtual bool hudTakesTaps() const { return true; }
    virtual bool advertAfterPass() const { return probeAnswer_; }

    // ---- shared pieces for the shops
    // A new level: nothing earned yet, the time not over, `target` to reach and the clock of
    // `seconds`, created paused (it runs only while play runs).
    void startLevel(int seconds, double target);
    // Money earned in this level, which is also the player's cash.
    void earn(double amount);
    // The level time is over (never on level 1).
    bool timeIsUp() const { return reachTimeUp_; }
    // The probe found the network.
    bool networkReachable() const { return probeAnswer_; }
    // The HUD over the scene, its buttons in `buttonLayer`; the music follows the sound switch.
    void buildHud(plat::Sprite& buttonLayer);
    // The clock's seconds into `timer`, and the HUD's values.
    void refreshHud();
    void removeHud();
    void openBox(PlayBox::Kind kind);
    void closeBox();
    void haltPlay();
    void resumePlay();
    // The full-screen client asks for an advert for the end of the level.
    void prepareAdvert() { advert_.prepare(); }
    void startFrames() { frames_.start(); }
    void stopFrames() { frames_.stop(); }
    // The frames stop, the open box closes and the HUD goes: how clearing a scene begins.
    void stopPlay();
    void raise(Command command);
    // Every layer named goes with everything on it, and its field is emptied.
    static void dropLayers(std::initializer_list<std::shared_ptr<plat::Sprite>*> layers);

    // The end of the level by its outcome; the guided level's pass calls passLevel itself.
    void endLevel();
    void passLevel();
    // Play is halted: a box is open, the target box has not closed yet, or the level ended. Every
    // scene starts halted.
    bool paused() const { return paused_; }

private:
    friend class PlaySceneProbe;  // test access (tests/support/game)

    void onAdded();
    void listenButton(plat::Button& b);
    void closeTargetBox();
    void pauseMenu();
    void pauseContinue();
    void helpBack();
    void exitYes();
    void exitNo();
    void leave();
    void winGame();
    void failLevel();
    void startAdvertWait();

    const Shop& shop_;
    bool reachTimeUp_ = false;  // the level time is over (never on level 1)
    double scored_ = 0;         // money earned in this level
    double targetScore_ = 0;
    std::unique_ptr<Counter> clock_;  // the level clock
    std::unique_ptr<PlayHud> hud_;
    std::shared_ptr<PlayBox> box_;  // the box open now, if any
    bool paused_ = true;
    bool ended_ = false;
    bool probeAnswer_ = false;
    bool setUpDone_ = false;
    std::unique_ptr<plat::Probe> probe_;
    AdvertWait advert_;
    PlayFrames frames_{*this, advert_, [this] { actions(); }};
};
