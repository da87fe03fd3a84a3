// File-system troubles for store tests: a process out of file handles, and a watchdog for calls
// that could block.
#pragma once
#include <chrono>
#include <functional>

namespace testsupport {

// While one of these lives, every new open() of this process fails with EMFILE ("too many open
// files"), as when the player's system runs short of handles. Keep its scope small.
class NoFreeFiles {
public:
    NoFreeFiles();
    ~NoFreeFiles();
    NoFreeFiles(const NoFreeFiles&) = delete;
    NoFreeFiles& operator=(const NoFreeFiles&) = delete;

private:
    unsigned long long soft_ = 0;
    bool applied_ = false;
};

// Runs `work` in a child process; true when it ended normally within `limit` (the child is
// killed otherwise), so a call that blocks fails the test instead of hanging it.
bool finishesWithin(const std::function<void()>& work, std::chrono::milliseconds limit);

}  // namespace testsupport
