/*
 * Holds the scheduled timers in an unsorted list and finds the earliest due one by scanning it. A
 * turn reads the clock once, then fires one entry at a time and searches afresh after each,
 * because a callback may schedule or unschedule others. Scheduling and unscheduling change the
 * list and the running flag together.
 */
#include "platform/app/TimerQueue.h"

#include "platform/app/Clock.h"
#include "platform/app/SteadyClock.h"

#include <algorithm>

namespace plat {

namespace {
TimerQueue* currentQueue = nullptr;
constexpr double kMinDelayMs = 1.0;  // a zero period would fire forever within one turn
}  // namespace

TimerQueue::TimerQueue(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {
    if (!clock_) clock_ = std::make_shared<SteadyClock>();
}

// Timers share their entries and may outlive the queue, so the entries are marked stopped here.
// Clearing the pointer keeps current() from returning a destroyed queue.
TimerQueue::~TimerQueue() {
    for (auto& entry : entries_) entry->running = false;
    if (currentQueue == this) currentQueue = nullptr;
}

double TimerQueue::nowMs() { return clock_->nowMs(); }

TimerQueue& TimerQueue::current() { return currentQueue ? *currentQueue : fallback(); }

TimerQueue& TimerQueue::fallback() {
    static TimerQueue queue(std::make_shared<SteadyClock>());
    return queue;
}

bool TimerQueue::isFallback() const { return this == &fallback(); }

void TimerQueue::setCurrent(TimerQueue* queue) { currentQueue = queue; }

std::shared_ptr<TimerQueue::Entry> TimerQueue::create(double delayMs, int repeatCount) {
    auto entry = std::make_shared<Entry>();
    entry->delayMs = std::max(delayMs, kMinDelayMs);
    entry->repeatCount = std::max(repeatCount, 0);
    entry->order = nextOrder_++;
    return entry;
}

// An entry already in the list only gets a new due time; a second copy would be counted twice by
// scheduledCount().
void TimerQueue::schedule(const std::shared_ptr<Entry>& entry) {
    entry->dueMs = nowMs() + entry->delayMs;
    entry->running = true;
    if (std::find(entries_.begin(), entries_.end(), entry) == entries_.end()) entries_.push_back(entry);
}

void TimerQueue::unschedule(const std::shared_ptr<Entry>& entry) {
    entry->running = false;
    entries_.erase(std::remove(entries_.begin(), entries_.end(), entry), entries_.end());
}

std::shared_ptr<TimerQueue::Entry> TimerQueue::earliestDue(double now) const {
    std::shared_ptr<Entry> best;
    for (const auto& entry : entries_) {
        if (!entry->running || entry->dueMs > now) continue;
        if (!best || entry->dueMs < best->dueMs || (entry->dueMs == best->dueMs && entry->order < best->order)) {
            best = entry;
        }
    }
    return best;
}

double TimerQueue::nextDueMs() const {
    double next = -1.0;
    for (const auto& entry : entries_) {
        if (entry->running && (next < 0.0 || entry->dueMs < next)) next = entry->dueMs;
    }
    return next;
}

int TimerQueue::runDue() {
    // The time is read once: timers started by callbacks wait for a later turn.
    const double now = nowMs();
    int fired = 0;
    while (auto entry = earliestDue(now)) {
        fire(entry);  // `entry` keeps the timer's state alive even if its Timer dies inside
        ++fired;
    }
    return fired;
}

void TimerQueue::fire(const std::shared_ptr<Entry>& entry) {
    const uint64_t generation = entry->generation;
    ++entry->count;
    // Steps from the old due time, not from now, so lateness does not add up. Due at 100 with a
    // delay of 50, a turn at 210 fires for 100, 150 and 200, then leaves it due at 250.
    entry->dueMs += entry->delayMs;
    const bool last = entry->repeatCount > 0 && entry->count >= entry->repeatCount;
    // Taken off the list before the handler runs; doing it afterwards would undo a restart made
    // inside the handler.
    if (last) unschedule(entry);
    if (entry->onTimer) {
        auto handler = entry->onTimer;  // the callback may replace or drop its own handler
        handler();
    }
    // Stopped, reset, restarted or destroyed by its own callback: that change stands.
    if (!last || !entry->alive || entry->generation != generation) return;
    if (entry->onComplete) {
        auto handler = entry->onComplete;
        handler();
    }
}

}  // namespace plat
