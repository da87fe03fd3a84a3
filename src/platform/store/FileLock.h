// An advisory lock on a lock file (flock), held for the lifetime of the object.
#pragma once
#include <chrono>
#include <functional>
#include <string>

namespace plat {

class FileLock {
public:
    // Held: the lock is ours. Busy: another process kept it through the whole wait (or the wait
    // gave way to a request to quit). Failed: there is no lock file and none could be made.
    enum class State { Held, Busy, Failed };

    // How long a lock is waited for unless told otherwise: a commit takes far less.
    static constexpr std::chrono::milliseconds kWait{1000};

    // Tries for up to `wait` to take the exclusive lock on `path`. The file is made (0600) when
    // missing; a link, folder, pipe or any other odd file found there is set aside first, so the
    // lock never makes or takes a file anywhere else.
    explicit FileLock(const std::string& path, std::chrono::milliseconds wait = kWait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }
    State state() const { return state_; }

    // Asked now and then while the calling thread waits for a lock (waits on other threads run
    // their time); when it answers true the wait ends at once (Busy). The running app answers
    // whether it was asked to quit. Empty: waits run their time.
    static void setGiveUp(std::function<bool()> ask);

private:
    int fd_ = -1;
    State state_ = State::Failed;
};

}  // namespace plat
