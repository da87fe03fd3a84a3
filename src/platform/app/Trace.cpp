/*
 * Hands each line to the atomic sink pointer's target, or to stderr when it is null.
 */
#include "platform/app/Trace.h"

#include <atomic>
#include <cstdio>

namespace plat {
namespace {
std::atomic<TraceSink> sink{nullptr};
}

void trace(std::string_view line) {
    if (const TraceSink to = sink.load()) return to(line);
    // The precision bounds the read, as a string_view may lack a terminator.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void setTraceSink(TraceSink to) { sink.store(to); }
}  // namespace plat
