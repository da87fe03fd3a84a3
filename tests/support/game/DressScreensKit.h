// Test kit for the dress screens: the real router on a headless app with the atlas, a store in memory, taps.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FloorTestKit.h"
#include "Game.h"
#include "platform/display/Touch.h"

namespace plat {
class DisplayObject;
class MemorySecureStore;
class RecordingLinkOpener;
}  // namespace plat

class DressScreensKit {
public:
    // A fresh install: empty store, shared state at launch, sound on, no network, banners that
    // arrive after one frame. `store` carries a store over from an earlier run.
    explicit DressScreensKit(std::shared_ptr<plat::MemorySecureStore> store = nullptr,
                             ScreenClass screen = kDesignClass);
    ~DressScreensKit();

    plat::Harness& h() { return floor_->harness(); }
    template <class T>
    T* scene() const {
        return dynamic_cast<T*>(Game::scene.get());
    }

    // Raises the command of an exact command text as a scene would and lets a frame run; a text
    // that names no command fails the test.
    void go(std::string_view command);
    void frames(int n);
    // Begins and ends a touch at the middle of an object.
    void tap(const plat::DisplayObject& target);
    void touch(const plat::DisplayObject& target, plat::TouchPhase phase, int id = 0);
    void back();
    // Frames until the menu's intro is over.
    void passIntro();

    // Saved entries as the store holds them (field names without the key prefix).
    void seed(const std::map<std::string, std::string>& fields);
    std::string stored(const std::string& field) const;
    // Writes a picture of the stage into the build folder; its path.
    std::string screenshot(const std::string& name);
    // One frame on, then a screenshot that must be written; its path is kept in `shots`.
    void shoot(const std::string& name);
    std::vector<std::string> shots;

    std::shared_ptr<plat::MemorySecureStore> store;
    std::shared_ptr<Game> game;
    std::shared_ptr<plat::RecordingLinkOpener> links;
    std::vector<std::string> commands;
    // The store's commit count as each command was raised (before the next scene saves).
    std::vector<int> commitsAtCommand;
    // The dress level in play as each command was raised.
    std::vector<int> levelAtCommand;

private:
    std::unique_ptr<FloorTestKit> floor_;
};
