// The queue of repeating millisecond timers, run on the main thread against an injectable clock.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace plat {

class Clock;

class TimerQueue {
public:
    // One scheduled timer; owned jointly by its Timer and, while scheduled, by the queue.
    struct Entry {
        double delayMs = 0.0;
        int repeatCount = 0;  // 0 = forever
        int count = 0;
        bool running = false;
        bool alive = true;
        double dueMs = 0.0;
        uint64_t order = 0;       // creation order: breaks ties between timers due together
        uint64_t generation = 0;  // bumped by start/stop/reset, so a callback's own changes win
        std::function<void()> onTimer;
        std::function<void()> onComplete;
    };

    explicit TimerQueue(std::shared_ptr<Clock> clock);
    ~TimerQueue();
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    Clock& clock() { return *clock_; }
    double nowMs();

    // Fires every timer due at the current time, in due order, then creation order.
    // A repeating timer that fell behind fires once per missed period. Returns how many fired.
    int runDue();
    // Time of the earliest due timer, or a negative value when none is running.
    double nextDueMs() const;
    size_t scheduledCount() const { return entries_.size(); }

    // The queue timers made without an explicit one join: the running App's, else a
    // process-wide queue on the steady clock that nothing runs until someone calls runDue().
    static TimerQueue& current();
    static void setCurrent(TimerQueue* queue);
    // True for the process-wide queue of timers made while no App ran.
    bool isFallback() const;

    // Used by Timer.
    std::shared_ptr<Entry> create(double delayMs, int repeatCount);
    void schedule(const std::shared_ptr<Entry>& entry);
    void unschedule(const std::shared_ptr<Entry>& entry);
    // Lets the timers of this queue know it is gone (they then do nothing).
    std::weak_ptr<bool> aliveToken() const { return alive_; }

private:
    static TimerQueue& fallback();
    std::shared_ptr<Entry> earliestDue(double now) const;
    void fire(const std::shared_ptr<Entry>& entry);

    std::shared_ptr<Clock> clock_;
    std::vector<std::shared_ptr<Entry>> entries_;  // scheduled (running) timers only
    uint64_t nextOrder_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace plat
