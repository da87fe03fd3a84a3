// The shared core of the headless play kits of both shops: the real atlas, a harness, a memory
// store, the play scene under a recording router, frames, touches and the customers present.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AssetsManager.h"
#include "events/GameEvent.h"
#include "objects/CustSlot.h"
#include "platform/app/Harness.h"
#include "platform/display/Button.h"
#include "platform/display/Fonts.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "support/MemorySecureStore.h"
#include "utils/DeviceManager.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

// The real atlas on a screen class (800 x 480 unless told), read once (without a running app the
// sheets load at once). Pictures are cut for the screen class at first use and then cached, so the
// cache starts again when the profile was another class or a picture in it was cut for another class.
inline bool loadPlayArt(const DeviceManager::Profile& profile = {}) {
    const bool sameClass = DeviceManager::usesDpi() == profile.dpi &&
                           DeviceManager::GameWidth() == profile.size.width &&
                           DeviceManager::GameHeight() == profile.size.height;
    DeviceManager::overrideProfile(profile);
    const bool current = sameClass && AssetsManager::loadCount() == AssetsManager::kSheetCount &&
                         AssetsManager::mediaDir() == LISSELLE_MEDIA_DIR &&
                         AssetsManager::getTexture("gamebg")->width() == profile.size.width;
    if (!current) {
        AssetsManager::reset();
        AssetsManager::setMediaDir(LISSELLE_MEDIA_DIR);
        AssetsManager::initialiseAtlas();
        AssetsManager::loadImage("image3.png");
    }
    if (!plat::Fonts::isRegistered("GameFont"))
        plat::Fonts::registerFont("GameFont", AssetsManager::mediaDir() + "/fonts/GameFont.ttf");
    return AssetsManager::loadCount() == AssetsManager::kSheetCount;
}

// `Scene` is a shop's play scene, `Record` its customer record.
template <class Scene, class Record>
class PlayKit {
public:
    ~PlayKit() {
        root->removeFromParent(true);
        Settings::setStore(nullptr);
    }

    static bool loadArt() { return loadPlayArt(); }

    // One played frame without drawing: the clock moves one frame, timers fire, the frame runs.
    void frame() {
        h.advanceMs(1000.0 / 30.0);
        scene->dispatchEventWith("enterFrame");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames until `done` holds (at most `limit`); false when it never did.
    template <class F>
    bool runUntil(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    // Frames until the scene raised a command (at most `limit`); false when none came.
    bool runUntilCommand(int limit) {
        return runUntil([this] { return !commands.empty(); }, limit);
    }

    // The middle of an object's bounds in stage pixels.
    static plat::Point middleOf(const plat::DisplayObject& o) {
        const plat::Rect b = o.bounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // Touch `id` begins on `from`, moves to the stage point `to` and ends there.
    void drag(const plat::DisplayObject& from, plat::Point to, int id = 0) {
        begin(from, id);
        moveTo(to, id);
        end(to, id);
    }
    void begin(const plat::DisplayObject& from, int id = 0) {
        const plat::Point p = middleOf(from);
        h.touch(id, plat::TouchPhase::Began, p.x, p.y);
    }
    void moveTo(plat::Point to, int id = 0) { h.touch(id, plat::TouchPhase::Moved, to.x, to.y); }
    void end(plat::Point at, int id = 0) { h.touch(id, plat::TouchPhase::Ended, at.x, at.y); }

    // Slot i's record, or null when empty or missing.
    std::shared_ptr<Record> customer(std::size_t slot) const {
        if (!inside(scene).customer() || slot >= inside(scene).customer()->arrayCust.size()) return nullptr;
        return inside(scene).customer()->arrayCust[slot].rec;
    }
    // The customers present, in slot order.
    std::vector<std::shared_ptr<Record>> customers() const {
        std::vector<std::shared_ptr<Record>> out;
        if (inside(scene).customer())
            for (const CustSlot<Record>& s : inside(scene).customer()->arrayCust)
                if (!s.empty()) out.push_back(s.rec);
        return out;
    }

    // The open box's button of that up picture, or none.
    plat::Button* boxButton(const char* upPicture) const {
        return inside(scene).box() ? inside(scene).box()->button(upPicture) : nullptr;
    }

    bool art;  // the real atlas is loaded
    plat::Harness h;
    std::shared_ptr<plat::MemorySecureStore> store;
    std::shared_ptr<plat::Sprite> root;
    std::shared_ptr<Scene> scene;
    std::vector<std::string> commands;

protected:
    // The shared state starts as at launch, with an empty store the shop then fills. The stage has
    // the size of the screen class `profile`.
    PlayKit(std::uint64_t seed, int windowWidth, int windowHeight, const DeviceManager::Profile& profile = {})
        : art(loadPlayArt(profile)),
          h(plat::HarnessConfig{profile.size.width, profile.size.height, windowWidth, windowHeight, 480, 320, seed,
                                30}) {
        GameVars::resetToLaunch();
        store = std::make_shared<plat::MemorySecureStore>();
    }

    // The scene goes under the recording router; it sets itself up as it joins the tree.
    void enter() {
        root = std::make_shared<plat::Sprite>();
        root->addEventListener(GameEvent::CONTROL_TYPE,
                               [this](plat::Event& e) { commands.push_back(static_cast<GameEvent&>(e).command); });
        h.stage().addChild(root);
        scene = std::make_shared<Scene>();
        root->addChild(scene);
    }
};
