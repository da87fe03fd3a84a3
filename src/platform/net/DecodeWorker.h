// Runs decoding jobs one at a time, in the order they come, on a thread of its own.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

struct SDL_Thread;

namespace plat {

class DecodeWorker {
public:
    DecodeWorker() = default;
    // Waits for the job under way; the jobs still waiting are dropped.
    ~DecodeWorker();
    DecodeWorker(const DecodeWorker&) = delete;
    DecodeWorker& operator=(const DecodeWorker&) = delete;

    // Queues a job; the thread starts with the first. Without a thread the job runs at once.
    void post(std::function<void()> job);

private:
    static int run(void* self);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    SDL_Thread* thread_ = nullptr;
};

}  // namespace plat
