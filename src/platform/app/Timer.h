// A repeating timer with a period in milliseconds, fired on the main thread by the timer queue.
#pragma once
#include <functional>
#include <memory>

#include "platform/app/TimerQueue.h"

namespace plat {

class Timer {
public:
    // repeatCount 0 = forever. The timer joins `queue`, or the running App's queue when null.
    explicit Timer(double delayMs, int repeatCount = 0, TimerQueue* queue = nullptr);
    ~Timer();  // cancels it, also from inside its own callback
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void onTimer(std::function<void()> fn);
    void onComplete(std::function<void()> fn);  // after the last tick of a counted timer

    // Starts counting a full period from now; ignored while running. Starting a timer that
    // completed its count begins a new count from 0.
    void start();
    void stop();   // keeps the count
    void reset();  // stops and sets the count back to 0
    bool running() const;
    int currentCount() const;
    int repeatCount() const;
    double delayMs() const;
    void setDelay(double ms);  // takes effect from the next start
    void setRepeatCount(int count);

private:
    bool queueAlive() const { return !queueToken_.expired(); }

    TimerQueue* queue_;
    std::weak_ptr<bool> queueToken_;
    std::shared_ptr<TimerQueue::Entry> entry_;
};

}  // namespace plat
