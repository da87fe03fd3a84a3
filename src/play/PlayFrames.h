// The per-frame hook of a play scene: the level's own step, or the advert wait while it runs.
#pragma once
#include <functional>

#include "platform/display/EventDispatcher.h"

namespace plat {
class Sprite;
}
class AdvertWait;

class PlayFrames {
public:
    PlayFrames(plat::Sprite& host, AdvertWait& advert, std::function<void()> actions);
    PlayFrames(const PlayFrames&) = delete;
    PlayFrames& operator=(const PlayFrames&) = delete;

    // Starts the hook once; a second start while it runs does nothing.
    void start();
    // Stops the hook, unless the advert wait is running (it needs the frames).
    void stop();
    // Starts the hook again as if it had never run (the advert wait takes over the frames).
    void restart();
    bool on() const { return on_; }

private:
    plat::Sprite& host_;
    AdvertWait& advert_;
    std::function<void()> actions_;
    plat::ListenerId listener_ = 0;
    bool on_ = false;
};
