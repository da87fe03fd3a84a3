// An event sent through the display tree: a type text, bubbling, targets and stop flags.
#pragma once
#include <string>

namespace plat {

class EventDispatcher;

class Event {
public:
    explicit Event(std::string type, bool bubbles = false) : type_(std::move(type)), bubbles_(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    // The object the event was dispatched on, and the one whose listeners run now.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    template <class T>
    T* targetAs() const {
        return dynamic_cast<T*>(target_);
    }
    template <class T>
    T* currentTargetAs() const {
        return dynamic_cast<T*>(currentTarget_);
    }

    // Stops after the listeners of the current object / at once.
    void stopPropagation() { stopsPropagation_ = true; }
    void stopImmediatePropagation() { stopsPropagation_ = stopsImmediate_ = true; }
    bool stopsPropagation() const { return stopsPropagation_; }
    bool stopsImmediatePropagation() const { return stopsImmediate_; }

    // Seconds since the previous frame, for per-frame events.
    double passedTime() const { return passedTime_; }
    void setPassedTime(double seconds) { passedTime_ = seconds; }

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopsPropagation_ = false;
    bool stopsImmediate_ = false;
    double passedTime_ = 0;
};

}  // namespace plat
