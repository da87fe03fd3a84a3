#include "support/Bounded.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/TraceLines.h"

namespace testsupport {
namespace {

// The child's trace lines are copied to a scratch file as they come, so they outlive a child
// that is killed or exits early; the parent keeps them with its own.
void keepChildTraces(std::FILE* file) {
    std::string lines;
    std::rewind(file);
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) lines.append(chunk, n);
    std::fclose(file);
    if (!lines.empty()) TraceLines::add(lines);
}

}  // namespace

std::optional<int> runBounded(const std::function<int()>& work, std::chrono::milliseconds limit) {
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    std::FILE* traces = std::tmpfile();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        if (traces) std::fclose(traces);
        return std::nullopt;
    }
    if (child == 0) {
        close(ends[0]);
        if (traces) TraceLines::copyTo(fileno(traces));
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
    if (traces) keepChildTraces(traces);
    if (ready <= 0 || !WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

}  // namespace testsupport
