// Runs work in a child process under a time limit, so a test of something that once hung fails
// instead of hanging the whole run.
#pragma once
#include <chrono>
#include <functional>
#include <optional>

namespace testsupport {

// `work` runs in a forked child (only the calling thread exists there); its result is the
// child's exit code. nullopt when the child did not end within `limit`: it is then killed.
// The child's trace lines join the caller's (TraceLines).
std::optional<int> runBounded(const std::function<int()>& work,
                              std::chrono::milliseconds limit = std::chrono::seconds(20));

}  // namespace testsupport
