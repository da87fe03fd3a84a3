/*
 * Checks a whole set of entries, so a caller that adds to a store must pass the merged result and
 * not just the new entries.
 */
#include "platform/store/SecureStore.h"

namespace plat {

bool SecureStore::withinLimits(const std::map<std::string, std::string>& entries, std::string* why) {
    auto refuse = [why](std::string text) {
        if (why) *why = std::move(text);
        return false;
    };
    if (entries.size() > kMaxEntries) return refuse("too many entries");
    std::size_t total = 0;
    for (const auto& [key, value] : entries) {
        if (key.empty() || key.size() > kMaxKeyBytes) return refuse("bad key length: " + key.substr(0, 64));
        if (value.size() > kMaxValueBytes) return refuse("value too long for " + key);
        // Each entry counts 8 bytes beyond its key and value, so sixteen values of 64 KiB, already
        // 1 MiB by themselves, are refused.
        total += key.size() + value.size() + 8;
    }
    if (total > kMaxTotalBytes) return refuse("store too large");
    return true;
}

}  // namespace plat
