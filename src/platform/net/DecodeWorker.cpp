/*
 * Runs posted jobs in order on one lazily started SDL thread. post() and the destructor change the
 * job list and stop flag under the mutex and signal the condition variable that run() waits on.
 */
#include "platform/net/DecodeWorker.h"

#include <SDL.h>

namespace plat {

DecodeWorker::~DecodeWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_) SDL_WaitThread(thread_, nullptr);
}

void DecodeWorker::post(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // An SDL thread, so the image library's per-thread error text goes when it ends.
        if (!thread_) thread_ = SDL_CreateThread(&DecodeWorker::run, "picture decoder", this);
        if (thread_) {
            jobs_.push_back(std::move(job));
            wake_.notify_one();
            return;
        }
    }
    // Reached only when no thread could be created; the lock is already released.
    job();
}

int DecodeWorker::run(void* self) {
    auto& worker = *static_cast<DecodeWorker*>(self);
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(worker.mutex_);
            worker.wake_.wait(lock, [&] { return worker.stopping_ || !worker.jobs_.empty(); });
            if (worker.stopping_) return 0;
            job = std::move(worker.jobs_.front());
            worker.jobs_.pop_front();
        }
        // Runs with the mutex released, so post() can queue more during a long decode.
        job();
    }
}

}  // namespace plat
