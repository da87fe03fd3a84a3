// Keeps listeners by event type and dispatches events to them, bubbling up the parent chain.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Event.h"

namespace plat {

using ListenerId = std::uint64_t;
using Listener = std::function<void(Event&)>;

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    ListenerId addEventListener(const std::string& type, Listener listener);
    void removeEventListener(const std::string& type, ListenerId id);
    // Removes every listener of `type`, or every listener at all when `type` is empty.
    void removeEventListeners(std::string_view type = "");
    bool hasEventListener(std::string_view type) const;

    // Runs the listeners of this object (a snapshot: listeners added meanwhile wait for the next
    // event, removed ones are skipped), then, for bubbling events, of each parent in turn while
    // the chain holds together. Objects removed meanwhile live until the dispatch has returned.
    void dispatchEvent(Event& event);
    void dispatchEventWith(const std::string& type, bool bubbles = false);

protected:
    // The next object on the bubbling path (the parent for display objects).
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    // A strong reference that keeps this object alive during its own dispatch (if it is shared).
    virtual std::shared_ptr<void> keepAlive() { return nullptr; }

private:
    struct Slot {
        std::string type;
        ListenerId id;
        Listener fn;
        bool removed = false;
    };
    void invokeListeners(Event& event);

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace plat
