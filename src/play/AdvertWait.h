// The wait for a full-screen advert after a passed level, shared by both play scenes.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace plat {
class AdClient;
class Sprite;
}  // namespace plat

class AdvertWait {
public:
    // How one shop waits: its backdrop, how long it waits for a ready advert, and what follows the advert.
    struct Plan {
        std::string backdrop;  // the picture under the loader
        int limit = 600;       // frames to wait for a ready advert before giving up
        int linger = -1;       // frames kept under the cover once the advert closes; below 0 the wait ends at once
        bool recache = false;  // ask for a fresh advert just before showing the ready one
    };

    // `onEnd` runs once the cover is gone (the scene raises its command); `onTimeout` runs first when no
    // advert came in time.
    AdvertWait(Plan plan, std::function<void()> onEnd, std::function<void()> onTimeout = {});
    ~AdvertWait();
    AdvertWait(const AdvertWait&) = delete;
    AdvertWait& operator=(const AdvertWait&) = delete;

    // Creates the full-screen client and asks it for an advert for the end of the level.
    void prepare();
    // Puts the cover over `host` and starts counting frames.
    void start(plat::Sprite& host);
    // One frame of the wait.
    void step();
    // Lets the client go: no late report reaches the scene.
    void dispose();
    bool waiting() const { return waiting_; }

private:
    void finish();

    Plan plan_;
    std::function<void()> onEnd_;
    std::function<void()> onTimeout_;
    bool waiting_ = false;
    bool shown_ = false;      // a ready advert was shown (once)
    bool dismissed_ = false;  // and closed: the linger frames run under the cover
    int count_ = 0;
    std::shared_ptr<plat::Sprite> cover_;
    std::shared_ptr<plat::AdClient> ads_;
};
