/*
 * Keeps the entries in a map and plays out failures on demand: a failing read empties the store as
 * well, while a failing commit or removal leaves it alone.
 */
#include "platform/store/MemorySecureStore.h"

namespace plat {

StoreRead MemorySecureStore::read(const std::string& key) {
    ++reads_;
    StoreRead result;
    if (failingReads_ > 0) {
        --failingReads_;
        // After failReads(3) on a store with two entries, the first read clears both and adds one
        // to aside_; the next two find it empty and only give Error.
        if (!entries_.empty()) {
            entries_.clear();
            ++aside_;
        }
        result.status = StoreStatus::Error;
        result.error = "injected read error";
        return result;
    }
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        result.status = StoreStatus::Found;
        result.value = it->second;
    }
    return result;
}

bool MemorySecureStore::commit(const std::map<std::string, std::string>& entries) {
    if (failCommits_) return false;
    // The merge is made on a copy, so a result over the limits leaves entries_ as it was.
    std::map<std::string, std::string> next = entries_;
    for (const auto& [key, value] : entries) next[key] = value;
    if (!withinLimits(next)) return false;
    entries_ = std::move(next);
    ++commits_;
    return true;
}

bool MemorySecureStore::remove(const std::string& key) {
    if (failCommits_) return false;
    entries_.erase(key);
    return true;
}

}  // namespace plat
