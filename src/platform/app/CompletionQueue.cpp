/*
 * Callers on any thread append under the mutex, and drain() swaps the whole batch out and runs it
 * unlocked, so a callback can post() without deadlocking.
 */
#include "platform/app/CompletionQueue.h"

namespace plat {

void CompletionQueue::post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(fn));
}

int CompletionQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(pending_);
    }
    for (auto& fn : batch) fn();
    return static_cast<int>(batch.size());
}

bool CompletionQueue::empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.empty();
}

}  // namespace plat
