/*
 * Runs the per-frame broadcast and gives the root of the tree an area of its own. Each frame first
 * collects the listeners into a list that shares ownership of them, then dispatches one event
 * object to each in turn, so handlers may change the tree freely.
 */
#include "platform/display/Stage.h"

#include "platform/display/EventType.h"
#include "platform/display/Lifetimes.h"

namespace plat {

Stage::Stage(int width, int height, std::uint32_t color) : width_(width), height_(height), color_(color) {}

void Stage::setStageSize(int width, int height) {
    width_ = width;
    height_ = height;
}

// Walks depth first, parents before children. An object not owned by a shared_ptr yields an empty
// lock and is left out.
void Stage::collectFrameListeners(DisplayObject& object) {
    if (object.hasEventListener(EventType::EnterFrame))
        if (auto held = object.weak_from_this().lock()) frameListeners_.push_back(std::move(held));
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&object))
        for (const auto& child : c->children()) collectFrameListeners(*child);
}

void Stage::advanceFrame(double seconds) {
    if (broadcasting_) return;  // a handler advancing the frame again would recurse
    Lifetimes::Scope scope;
    broadcasting_ = true;
    frameListeners_.clear();
    collectFrameListeners(*this);
    Event event(EventType::EnterFrame);
    event.setPassedTime(seconds);
    // Index loop: the list is only read here; copies keep each object alive during its call.
    for (size_t i = 0; i < frameListeners_.size(); ++i) {
        const DisplayObjectPtr object = frameListeners_[i];
        // Checked again right before the call, since an earlier handler may have disposed or
        // removed this object.
        if (object->disposed() || object->stage() != this) continue;
        object->dispatchEvent(event);
    }
    // Drops the shared references, so removed objects are not kept alive until the next frame.
    frameListeners_.clear();
    broadcasting_ = false;
}

DisplayObject* Stage::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
    const Rect area{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    // The right and bottom edges are outside: at a width of 800, x = 799.5 hits and x = 800
    // misses.
    return area.contains(local) ? this : nullptr;
}

Rect Stage::bounds(const DisplayObject* targetSpace) const {
    return boundsOfLocalRect({0, 0, static_cast<float>(width_), static_cast<float>(height_)}, targetSpace);
}

}  // namespace plat
