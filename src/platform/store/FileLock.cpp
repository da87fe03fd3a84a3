#include "platform/store/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "platform/app/Trace.h"
#include "platform/store/AtomicFile.h"

namespace plat {

namespace {

constexpr std::chrono::milliseconds kRetryEvery{5};

// The question, and the thread that may ask it (the one that runs the app's loop).
struct GiveUp {
    std::function<bool()> ask;
    std::thread::id thread;
};

GiveUp& giveUp() {
    static GiveUp question;
    return question;
}

bool askedToGiveUp() {
    const GiveUp& g = giveUp();
    return g.ask && g.thread == std::this_thread::get_id() && g.ask();
}

// The lock file, opened without following a link and without waiting on a pipe; -1 when it
// cannot be opened or is no regular file.
int openPlainFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// True when something other than a regular file is at `path` (a link, even a dangling one).
bool oddFileAt(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

int openLockFile(const std::string& path) {
    int fd = openPlainFile(path);
    if (fd >= 0 || !oddFileAt(path)) return fd;
    const std::string aside = AtomicFile::moveAside(path);
    if (aside.empty()) {
        trace("file lock: " + path + " is no plain file and could not be moved aside");
        return -1;
    }
    trace("file lock: " + path + " was no plain file; moved aside to " + aside);
    return openPlainFile(path);
}

}  // namespace

void FileLock::setGiveUp(std::function<bool()> ask) { giveUp() = {std::move(ask), std::this_thread::get_id()}; }

FileLock::FileLock(const std::string& path, std::chrono::milliseconds wait) {
    const int fd = openLockFile(path);
    if (fd < 0) return;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            state_ = State::Held;
            return;
        }
        const int why = errno;
        if (why == EINTR) continue;
        const auto now = std::chrono::steady_clock::now();
        if (why != EWOULDBLOCK || now >= deadline || askedToGiveUp()) {
            state_ = why == EWOULDBLOCK ? State::Busy : State::Failed;
            ::close(fd);
            return;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kRetryEvery, deadline - now));
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
}

}  // namespace plat
