/*
 * Parks references in a shared list while the scope depth is above zero and frees them when the
 * outermost scope closes.
 */
#include "platform/display/Lifetimes.h"

#include <vector>

namespace plat {
namespace {
int depth = 0;
std::vector<std::shared_ptr<void>>& holding() {
    static std::vector<std::shared_ptr<void>> list;
    return list;
}
}  // namespace

void Lifetimes::releaseLater(std::shared_ptr<void> object) {
    // At depth zero the parameter simply goes out of scope, which drops the reference.
    if (depth > 0 && object) holding().push_back(std::move(object));
}

bool Lifetimes::dispatching() { return depth > 0; }

void Lifetimes::flush() {
    if (depth > 0) return;
    // Releasing may run destructors that release more: empty until nothing is left.
    ++depth;
    while (!holding().empty()) {
        std::vector<std::shared_ptr<void>> batch;
        // Swapped out first, so destructors that call releaseLater append to a different vector
        // than the one being cleared.
        batch.swap(holding());
        batch.clear();
    }
    --depth;
}

Lifetimes::Scope::Scope() { ++depth; }

Lifetimes::Scope::~Scope() {
    if (--depth == 0 && !holding().empty()) flush();
}

}  // namespace plat
