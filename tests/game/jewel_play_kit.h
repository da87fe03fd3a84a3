// A headless jewellery level for tests: the play scene under a recording router, frames, touches and a player.
#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "objects/JewelCust.h"
#include "platform/app/Harness.h"
#include "platform/display/Sprite.h"

class GameSceneJewel;
class itemjewels;
namespace plat {
class MemorySecureStore;
class DisplayObject;
}

class JewelPlayKit {
public:
    // Jewellery level `level` with the given flags owned ("jewelupItem28", ...), stored money and
    // highest unlocked level.
    explicit JewelPlayKit(int level, std::vector<std::string> owned = {}, std::uint64_t seed = 1,
                          double money = 0, int unlocked = 1);
    ~JewelPlayKit();

    void frame();
    void frames(int n);
    bool runUntilCommand(int limit);
    // Frames until `done` holds (at most `limit`); false when it never did.
    template <class F> bool runUntil(F done, int limit)
    {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            frame();
        }
        return done();
    }

    // The middle of an object's bounds in stage pixels.
    static plat::Point middleOf(const plat::DisplayObject& o);
    void tap(const plat::DisplayObject& target);
    // Touch `id` begins on `from`, moves to the stage point `to` and ends there.
    void drag(const plat::DisplayObject& from, plat::Point to, int id = 0);
    void begin(const plat::DisplayObject& from, int id = 0);
    void moveTo(plat::Point to, int id = 0);
    void end(plat::Point at, int id = 0);
    void startPlay();

    // The serving player: one drag or tap toward serving the seated customers, or none.
    bool serveStep();
    // A random drag or tap anywhere useful or not (never one that leaves the level).
    void randomAction(std::mt19937& rng);

    // Slot i's record, or null when empty or missing.
    std::shared_ptr<JewelCust> customer(std::size_t slot) const;
    std::vector<std::shared_ptr<JewelCust>> customers() const;
    plat::Point zoneOf(const JewelCust& c) const;

    // The saved value of a progress field, or "" when absent.
    std::string saved(const std::string& field) const;

    plat::Harness h;
    std::shared_ptr<plat::MemorySecureStore> store;
    std::shared_ptr<plat::Sprite> root;
    std::shared_ptr<GameSceneJewel> scene;
    std::vector<std::string> commands;
};
