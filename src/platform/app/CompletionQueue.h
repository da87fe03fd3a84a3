// Work handed to the main thread from any thread, run there between frames.
#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace plat {

class CompletionQueue {
public:
    // Thread-safe.
    void post(std::function<void()> fn);
    // Main thread: runs what was posted before the call, in posting order. Work posted while
    // draining waits for the next drain. Returns how many ran.
    int drain();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace plat
