/*
 * Filters an event's touches by the object they belong to and, if asked, by phase. Returned touch
 * pointers lead into the event's own list, so they must not outlive the event.
 */
#include "platform/display/TouchEvent.h"

#include "platform/display/DisplayObjectContainer.h"

namespace plat {
namespace {

// Climbs from the object through its parents, counting the object itself. A touch without a target
// is within nothing.
bool within(const DisplayObject* object, const DisplayObject* target) {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == target) return true;
    return false;
}

}  // namespace

const Touch* TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase) const {
    for (const Touch& t : touches_)
        if (within(t.target, target) && (!phase || t.phase == *phase)) return &t;
    return nullptr;
}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject* target, std::optional<TouchPhase> phase) const {
    std::vector<const Touch*> out;
    for (const Touch& t : touches_)
        if (within(t.target, target) && (!phase || t.phase == *phase)) out.push_back(&t);
    return out;
}

bool TouchEvent::interactsWith(const DisplayObject* target) const {
    for (const Touch& t : touches_)
        if (within(t.target, target) && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled) return true;
    return false;
}

}  // namespace plat
