#include "support/TraceLines.h"

#include <pthread.h>
#include <unistd.h>

#include <mutex>
#include <string_view>
#include <utility>

#include "platform/app/Trace.h"

namespace testsupport {
namespace {

// Lines may come from the network worker. A fork in the middle of one (runBounded) must not
// leave the child a lock nobody holds any more.
std::mutex guard;
std::string kept;
std::size_t taken = 0;  // characters taken before the first one in `kept`
int copy = -1;

void keepLine(std::string_view line) {
    const std::lock_guard lock(guard);
    const std::size_t start = kept.size();
    kept.append(line);
    kept.push_back('\n');
    if (copy >= 0) (void)!write(copy, kept.data() + start, kept.size() - start);
}

}  // namespace

TraceLines::TraceLines() {
    const std::lock_guard lock(guard);
    from_ = taken + kept.size();
}

std::string TraceLines::text() const {
    const std::lock_guard lock(guard);
    return from_ <= taken ? kept : kept.substr(from_ - taken);
}

void TraceLines::keep() {
    static const bool forkSafe =
        pthread_atfork([] { guard.lock(); }, [] { guard.unlock(); }, [] { guard.unlock(); }) == 0;
    (void)forkSafe;
    plat::setTraceSink(&keepLine);
}

std::string TraceLines::take() {
    const std::lock_guard lock(guard);
    taken += kept.size();
    return std::exchange(kept, {});
}

void TraceLines::add(const std::string& lines) {
    const std::lock_guard lock(guard);
    kept += lines;
}

void TraceLines::copyTo(int file) {
    const std::lock_guard lock(guard);
    copy = file;
}

}  // namespace testsupport
