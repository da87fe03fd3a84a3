/*
 * Collects save functions in one list, and turns a run through them into a single call that
 * restores in reverse.
 */
#include "platform/app/Statics.h"

#include <vector>

namespace plat {

namespace {
// Built on first use, so enrolling during static initialisation finds it ready.
std::vector<Statics::Save>& enrolled() {
    static std::vector<Statics::Save> list;
    return list;
}
}  // namespace

bool Statics::enrol(Save save) {
    enrolled().push_back(std::move(save));
    return true;
}

Statics::Restore Statics::saveAll() {
    std::vector<Restore> restores;
    restores.reserve(enrolled().size());
    for (const auto& save : enrolled()) restores.push_back(save());
    return [restores = std::move(restores)] {
        for (auto it = restores.rbegin(); it != restores.rend(); ++it) (*it)();
    };
}

}  // namespace plat
