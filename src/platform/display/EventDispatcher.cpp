/*
 * Stores listeners in shared slots and runs those matching an event's type, first on the target
 * and then up the bubbling path. Each object's matching slots are copied before the first call, so
 * listeners may add or remove others freely. A slot's removed flag carries a removal into copies
 * already being worked through.
 */
#include "platform/display/EventDispatcher.h"

#include <algorithm>

#include "platform/display/Lifetimes.h"

namespace plat {
namespace {
// Shared by all dispatchers, so an id is not repeated between two of them.
ListenerId nextListenerId = 1;
}

EventDispatcher::~EventDispatcher() {
    // A running invokeListeners may still hold these slots; the flag keeps it from calling them
    // once the dispatcher is gone.
    for (auto& slot : slots_) slot->removed = true;
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    const ListenerId id = nextListenerId++;
    slots_.push_back(std::make_shared<Slot>(Slot{type, id, std::move(listener)}));
    return id;
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
    auto it = std::find_if(slots_.begin(), slots_.end(), [&](const auto& s) { return s->id == id && s->type == type; });
    if (it == slots_.end()) return;
    (*it)->removed = true;
    slots_.erase(it);
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    std::erase_if(slots_, [&](const auto& s) {
        const bool match = type.empty() || s->type == type;
        if (match) s->removed = true;
        return match;
    });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::any_of(slots_.begin(), slots_.end(), [&](const auto& s) { return s->type == type; });
}

void EventDispatcher::invokeListeners(Event& event) {
    event.currentTarget_ = this;
    // Snapshot: the common single-listener case needs no list.
    std::shared_ptr<Slot> single;
    std::vector<std::shared_ptr<Slot>> many;
    for (const auto& s : slots_) {
        if (s->type != event.type()) continue;
        if (!single)
            single = s;
        else {
            // The second match moves the first one into the list, so an empty list later means
            // exactly one listener.
            if (many.empty()) many.push_back(single);
            many.push_back(s);
        }
    }
    if (!single) return;
    if (many.empty()) {
        if (!single->removed) single->fn(event);
        return;
    }
    for (const auto& s : many) {
        if (event.stopsImmediatePropagation()) break;
        if (!s->removed) s->fn(event);
    }
}

void EventDispatcher::dispatchEvent(Event& event) {
    Lifetimes::Scope scope;
    const std::shared_ptr<void> self = keepAlive();
    event.target_ = this;
    // Cleared so that an event object stopped in an earlier dispatch can be sent again.
    event.stopsPropagation_ = event.stopsImmediate_ = false;
    invokeListeners(event);
    if (!event.bubbles()) return;
    // Walk up while the chain holds: an object detached by a handler ends the bubbling there.
    EventDispatcher* current = this;
    std::shared_ptr<void> hold = self;
    while (!event.stopsPropagation()) {
        // The parent is read only after the current object's listeners have run, so a move made by
        // them takes effect.
        EventDispatcher* next = current->bubbleParent();
        if (!next) break;
        // Keeps the next object alive while its listeners run and its own parent is read.
        hold = next->keepAlive();
        current = next;
        current->invokeListeners(event);
    }
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles) {
    Event event(type, bubbles);
    dispatchEvent(event);
}

}  // namespace plat
