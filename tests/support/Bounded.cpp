#include "support/Bounded.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace testsupport {

std::optional<int> runBounded(const std::function<int()>& work, std::chrono::milliseconds limit) {
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(ends[0]);
        int code = 99;
        try {
            code = work();
        } catch (...) {
        }
        std::fflush(nullptr);
        _exit(code);  // no exit handlers: they belong to the parent
    }
    close(ends[1]);
    // The pipe's only writer is the child: it reads as closed once the child is gone.
    pollfd watch{ends[0], POLLIN, 0};
    const int ready = poll(&watch, 1, static_cast<int>(limit.count()));
    close(ends[0]);
    if (ready <= 0) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (ready <= 0 || !WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

}  // namespace testsupport
