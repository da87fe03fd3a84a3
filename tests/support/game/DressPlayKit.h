// A headless dress level for tests: the shared play kit with the dress shop's taps and player.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "FloorTestKit.h"
#include "GameSceneProbe.h"
#include "PlayKit.h"
#include "objects/CustMain.h"
#include "objects/DressCust.h"
#include "platform/app/Harness.h"
#include "platform/display/Sprite.h"
#include "scenes/GameScene.h"

class GameScene;
class items;
namespace plat {
class MemorySecureStore;
class DisplayObject;
}  // namespace plat

class DressPlayKit : public PlayKit<GameScene, DressCust> {
public:
    // Level `level` with the given purchase flags owned ("upItem3", "upUpgrade13", ...), on a
    // window of the stage's size unless another is given.
    explicit DressPlayKit(int level, const std::vector<std::string>& owned = {}, uint64_t seed = 1, double money = 0,
                          int windowWidth = 0, int windowHeight = 0);
    // Level `level` on a stage of that screen class.
    DressPlayKit(ScreenClass screen, int level, const std::vector<std::string>& owned = {}, uint64_t seed = 1,
                 double money = 0);

    // A touch that begins and ends at the middle of an object's picture; counted in `taps`, and
    // in `lostTaps` when something else than the object or a customer's body lies there.
    void tap(plat::DisplayObject& target);
    // What a touch beginning at a stage point meets: `target` itself (or a part of it), the body of
    // a customer, or something else (a bubble, a patience icon, another prop, nothing).
    enum class Landing { Target, Body, Other };
    Landing landing(const plat::DisplayObject& target, plat::Point stagePoint);
    // The middle of an object's picture (its first child when it is a container), in stage pixels.
    static plat::Point pictureMiddle(plat::DisplayObject& o);
    // What a touch beginning at a stage point lands on: the figure or floor prop (a child of one
    // of the scene's layers) that holds the object hit, or none.
    plat::DisplayObject* thingAt(plat::Point stagePoint);

    // The first customer to sit down, served until she stands at rack stand `stand` (1..6) and
    // asks for a dressing room (`tries` > 0) or the counter (`tries` 0); none when that never came.
    std::shared_ptr<DressCust> askAtStand(int stand, int tries);
    // Closes the target box.
    void startPlay();
    // A tap on the cash pile at the counter.
    void tapCashPile();

    // The serving player: one tap toward serving the customers whenever the assistant is free.
    void serveStep();
    // A random tap on a customer, a prop, a HUD button or a box button (never one that leaves),
    // wherever it lands.
    void randomTap(std::mt19937& rng);

    bool assistantIdle() const;
    int queueSize() const;
    // Customers sitting in the three waiting seats.
    int seatedCount() const;

    // Every dress-shop purchase flag ("upItem1".."upItem7", "upUpgrade1".."upUpgrade14").
    static std::vector<std::string> everythingOwned();

    int taps = 0;
    int lostTaps = 0;

private:
    void press(plat::DisplayObject& target);  // a tap at the middle of its picture, wherever it lands
    void start(int level, const std::vector<std::string>& owned, double money);
    items* freeRoom();
    items* dressOfType(int type, bool free);
    void tapCustomer(const DressCust& c);
    void tapFor(const DressCust& c, bool attended, plat::DisplayObject& target);
    bool tapFirst(const std::vector<plat::DisplayObject*>& targets);
};
