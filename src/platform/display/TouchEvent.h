// The "touch" event (bubbling): the touches that concern the object it is sent to.
#pragma once
#include <optional>
#include <vector>

#include "platform/display/Event.h"
#include "platform/display/EventType.h"
#include "platform/display/Touch.h"

namespace plat {

class TouchEvent : public Event {
public:
    explicit TouchEvent(std::vector<Touch> touches) : Event(EventType::Touch, true), touches_(std::move(touches)) {}

    const std::vector<Touch>& touches() const { return touches_; }
    // The first touch whose target is `target` or inside it, optionally in `phase`.
    const Touch* getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = {}) const;
    std::vector<const Touch*> getTouches(const DisplayObject* target, std::optional<TouchPhase> phase = {}) const;
    // True when a touch on `target` (or inside it) is in the event, in any phase but Ended/Cancelled.
    bool interactsWith(const DisplayObject* target) const;

private:
    std::vector<Touch> touches_;
};

}  // namespace plat
