#include "support/FileFaults.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace testsupport {

NoFreeFiles::NoFreeFiles() {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    soft_ = limit.rlim_cur;
    // open() hands out the lowest free descriptor, and only descriptors below the soft limit:
    // a limit at the lowest free one leaves no room for any new file.
    const int lowestFree = ::open("/", O_RDONLY | O_CLOEXEC);
    if (lowestFree < 0) return;
    ::close(lowestFree);
    limit.rlim_cur = static_cast<rlim_t>(lowestFree);
    applied_ = ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

NoFreeFiles::~NoFreeFiles() {
    if (!applied_) return;
    struct rlimit limit {};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(soft_);
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

bool finishesWithin(const std::function<void()>& work, std::chrono::milliseconds limit) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        work();
        ::_exit(0);
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testsupport
