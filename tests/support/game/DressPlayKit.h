// A headless dress level for tests: the shared play kit with the dress shop's taps and player.
#pragma once
#include <memory>
#include <string>
#include <vector>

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
    explicit DressPlayKit(int level, std::vector<std::string> owned = {}, uint64_t seed = 1, double money = 0,
                          int windowWidth = 0, int windowHeight = 0);

    // A touch that begins and ends at the middle of an object's picture.
    void tap(plat::DisplayObject& target);
    // Closes the target box.
    void startPlay();

    // The serving player: one tap toward serving the customers whenever the assistant is free.
    void serveStep();
    // A random tap on a customer, a prop, a HUD button or a box button (never one that leaves).
    void randomTap(std::mt19937& rng);

    bool assistantIdle() const;
    int queueSize() const;
    // Customers sitting in the three waiting seats.
    int seatedCount() const;

    // Every dress-shop purchase flag ("upItem1".."upItem7", "upUpgrade1".."upUpgrade14").
    static std::vector<std::string> everythingOwned();

    int taps = 0;

private:
    items* freeRoom();
    items* dressOfType(int type, bool free);
    void tapCustomer(const DressCust& c);
    void tapFor(const DressCust& c, bool attended, plat::DisplayObject& target);
    bool tapFirst(const std::vector<plat::DisplayObject*>& targets);
};
