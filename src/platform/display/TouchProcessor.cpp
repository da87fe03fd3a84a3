#include "platform/display/TouchProcessor.h"

#include <algorithm>

#include "platform/display/Lifetimes.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace plat {

TouchProcessor::TouchProcessor(Stage& stage, Stage* overlay) : stage_(stage), overlay_(overlay) {}

int TouchProcessor::activeTouches() const { return static_cast<int>(active_.size()); }

DisplayObject* TouchProcessor::hit(float x, float y) {
    if (overlay_) {
        DisplayObject* h = overlay_->hitTest(overlay_->globalToLocal({x, y}));
        if (h && h != overlay_) return h;
    }
    return stage_.hitTest(stage_.globalToLocal({x, y}));
}

TouchProcessor::Active* TouchProcessor::find(int id) {
    auto it = std::find_if(active_.begin(), active_.end(), [&](const Active& a) { return a.touch.id == id; });
    return it == active_.end() ? nullptr : &*it;
}

void TouchProcessor::dispatchTo(const std::shared_ptr<DisplayObject>& target, const Touch& changed) {
    if (!target || target->disposed()) return;
    // The changed touch first, then the others that are down, standing still meanwhile.
    // Their objects are held for the dispatch; a touch whose object is gone has no target.
    std::vector<Touch> touches{changed};
    std::vector<std::shared_ptr<DisplayObject>> held;
    for (const Active& a : active_) {
        if (a.touch.id == changed.id) continue;
        Touch other = a.touch;
        other.phase = TouchPhase::Stationary;
        held.push_back(a.target.lock());
        other.target = held.back().get();
        touches.push_back(other);
    }
    TouchEvent event(std::move(touches));
    target->dispatchEvent(event);
}

void TouchProcessor::finish(int id) {
    std::erase_if(active_, [&](const Active& a) { return a.touch.id == id; });
}

void TouchProcessor::hover(float x, float y) {
    DisplayObject* under = hit(x, y);
    std::shared_ptr<DisplayObject> now = under ? under->weak_from_this().lock() : nullptr;
    std::shared_ptr<DisplayObject> before = hoverTarget_.lock();
    Touch t;
    t.id = 0;
    t.phase = TouchPhase::Hover;
    t.previousGlobalX = hoverTouch_.globalX;
    t.previousGlobalY = hoverTouch_.globalY;
    t.globalX = x;
    t.globalY = y;
    t.target = under;
    hoverTouch_ = t;
    hoverTarget_ = now;
    // The object the pointer left hears of it with a touch that is no longer its own.
    if (before && before != now) dispatchTo(before, t);
    dispatchTo(now, t);
}

void TouchProcessor::touch(int id, TouchPhase phase, float x, float y) {
    Lifetimes::Scope scope;
    if (phase == TouchPhase::Hover) {
        if (!find(id)) hover(x, y);
        return;
    }
    Active* a = find(id);
    if (phase == TouchPhase::Began) {
        if (a) {
            // A began without an end: the old touch is cancelled, then a new one starts.
            touch(id, TouchPhase::Cancelled, a->touch.globalX, a->touch.globalY);
        }
        DisplayObject* target = hit(x, y);
        Touch t{id, TouchPhase::Began, x, y, x, y, target};
        active_.push_back({t, target ? target->weak_from_this() : std::weak_ptr<DisplayObject>()});
        a = &active_.back();
    } else {
        if (!a) return;  // never began (or already ended): nothing to tell
        a->touch.previousGlobalX = a->touch.globalX;
        a->touch.previousGlobalY = a->touch.globalY;
        a->touch.globalX = x;
        a->touch.globalY = y;
        a->touch.phase = phase;
    }
    std::shared_ptr<DisplayObject> target = a->target.lock();
    const Touch changed = a->touch;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) finish(id);
    if (!target) {
        finish(id);  // its object is gone
        return;
    }
    Touch sent = changed;
    sent.target = target.get();
    dispatchTo(target, sent);
}

void TouchProcessor::cancelAll() {
    std::vector<int> ids;
    for (const Active& a : active_) ids.push_back(a.touch.id);
    for (int id : ids)
        if (Active* a = find(id)) touch(id, TouchPhase::Cancelled, a->touch.globalX, a->touch.globalY);
}

}  // namespace plat
