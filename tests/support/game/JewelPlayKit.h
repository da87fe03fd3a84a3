// A headless jewellery level for tests: the shared play kit with the jewellery shop's touches and player.
#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "FloorTestKit.h"
#include "GameSceneJewelProbe.h"
#include "PlayKit.h"
#include "jewelery/GameSceneJewel.h"
#include "objects/JewelCust.h"
#include "objects/custMainjewel.h"
#include "platform/app/Harness.h"
#include "platform/display/Sprite.h"

class GameSceneJewel;
class itemjewels;
namespace plat {
class MemorySecureStore;
class DisplayObject;
}  // namespace plat

class JewelPlayKit : public PlayKit<GameSceneJewel, JewelCust> {
public:
    // Jewellery level `level` with the given flags owned ("jewelupItem28", ...), stored money and
    // highest unlocked level, on a screen class (800 x 480 unless told).
    explicit JewelPlayKit(int level, const std::vector<std::string>& owned = {}, std::uint64_t seed = 1,
                          double money = 0, int unlocked = 1, ScreenClass screen = kHdpiClass);

    // A touch that begins and ends at the middle of an object's bounds.
    void tap(const plat::DisplayObject& target);
    // Closes the target box.
    void startPlay();

    // What the player hands a seated customer, each by one drag: her wish onto her, her wish into
    // the jewel box, the box onto her, the coffee cup onto her.
    void handWish(const JewelCust& c);
    void packWish(const JewelCust& c);
    void handBox(const JewelCust& c);
    void handCup(const JewelCust& c);
    // A tap on the cash pile of seat `seat` (1..5).
    void tapCashPile(int seat);

    // The serving player: one drag or tap toward serving the seated customers, or none.
    bool serveStep();
    // A random drag or tap anywhere useful or not (never one that leaves the level).
    void randomAction(std::mt19937& rng);

    plat::Point zoneOf(const JewelCust& c) const;

    // The saved value of a progress field, or "" when absent.
    std::string saved(const std::string& field) const;
};
