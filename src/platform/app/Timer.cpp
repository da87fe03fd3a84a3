/*
 * A Timer is a handle on an Entry it shares with its queue: the queue counts and fires, the handle
 * starts, stops and configures. The weak token tells whether the queue still exists and is checked
 * before the queue is used after construction. Each start or stop raises the entry's generation,
 * which a tick in progress compares to notice the change.
 */
#include "platform/app/Timer.h"

#include "platform/app/Trace.h"

#include <algorithm>

namespace plat {

Timer::Timer(double delayMs, int repeatCount, TimerQueue* queue)
    : queue_(queue ? queue : &TimerQueue::current()),
      queueToken_(queue_->aliveToken()),
      entry_(queue_->create(delayMs, repeatCount)) {}

Timer::~Timer() {
    entry_->alive = false;
    ++entry_->generation;
    if (queueAlive()) queue_->unschedule(entry_);
    entry_->running = false;
}

void Timer::onTimer(std::function<void()> fn) { entry_->onTimer = std::move(fn); }
void Timer::onComplete(std::function<void()> fn) { entry_->onComplete = std::move(fn); }

void Timer::start() {
    // On its last tick a counted timer is already unscheduled when onTimer runs, so it can restart
    // itself from there.
    if (entry_->running) return;
    if (!queueAlive()) {
        trace("Timer: started after its timer queue was gone; ignored");
        return;
    }
    if (queue_->isFallback()) {
        static bool told = false;
        if (!told) trace("Timer: started with no App running; it fires only when its queue is run");
        told = true;
    }
    // A finished 3 of 3 begins again at 0, while a timer stopped at 2 of 3 resumes and has one
    // tick left.
    if (entry_->repeatCount > 0 && entry_->count >= entry_->repeatCount) entry_->count = 0;
    ++entry_->generation;
    queue_->schedule(entry_);
}

void Timer::stop() {
    ++entry_->generation;
    if (queueAlive()) queue_->unschedule(entry_);
    entry_->running = false;
}

void Timer::reset() {
    stop();
    entry_->count = 0;
}

bool Timer::running() const { return entry_->running; }
int Timer::currentCount() const { return entry_->count; }
int Timer::repeatCount() const { return entry_->repeatCount; }
double Timer::delayMs() const { return entry_->delayMs; }
void Timer::setDelay(double ms) { entry_->delayMs = std::max(ms, 1.0); }
void Timer::setRepeatCount(int count) { entry_->repeatCount = std::max(count, 0); }

}  // namespace plat
