/*
 * Restores saved states in reverse order, a test's before its suite's.
 */
#include "support/StaticsGuard.h"

namespace testsupport {

void StaticsGuard::pop() {
    if (saved_.empty()) return;
    const auto restore = std::move(saved_.back());
    saved_.pop_back();
    restore();
}

}  // namespace testsupport
