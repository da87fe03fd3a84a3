/*
 * Keeps a frame listener on the host that passes each frame either to the advert wait or to the
 * level's actions, never to both.
 */
#include "play/PlayFrames.h"

#include "platform/display/EventType.h"
#include "platform/display/Sprite.h"
#include "play/AdvertWait.h"

PlayFrames::PlayFrames(plat::Sprite& host, AdvertWait& advert, std::function<void()> actions)
    : host_(host), advert_(advert), actions_(std::move(actions)) {}

void PlayFrames::start() {
    if (on_) return;
    on_ = true;
    listener_ = host_.addEventListener(plat::EventType::EnterFrame, [this](plat::Event&) {
        if (advert_.waiting())
            advert_.step();
        else
            actions_();
    });
}

void PlayFrames::stop() {
    // The wait advances through this listener, so removing it now would leave the wait unfinished.
    if (!on_ || advert_.waiting()) return;
    on_ = false;
    host_.removeEventListener(plat::EventType::EnterFrame, listener_);
}

void PlayFrames::restart() {
    on_ = false;
    start();
}
