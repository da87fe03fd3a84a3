/*
 * Serves entries from a map; both kinds of read share one failure counter, and a commit applies
 * whole or not at all.
 */
#include "support/MemorySecureStore.h"

namespace plat {

bool MemorySecureStore::failThisRead(StoreStatus& status, std::string& error) {
    ++reads_;
    if (failingReads_ <= 0) return false;
    --failingReads_;
    // With failReads(3) the first failing read clears the entries and counts one copy; the next
    // two find nothing to clear.
    if (failKind_ == StoreStatus::Error && !entries_.empty()) {
        entries_.clear();
        ++aside_;
    }
    status = failKind_;
    error = "injected read error";
    return true;
}

StoreRead MemorySecureStore::read(const std::string& key) {
    StoreRead result;
    if (failThisRead(result.status, result.error)) return result;
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        result.status = StoreStatus::Found;
        result.value = it->second;
    }
    return result;
}

StoreSnapshot MemorySecureStore::readEntries() {
    StoreSnapshot snap;
    if (!failThisRead(snap.status, snap.error)) snap.entries = entries_;
    return snap;
}

bool MemorySecureStore::commit(const std::map<std::string, std::string>& entries) {
    if (failCommits_) return false;
    // Merging into a copy leaves the entries untouched when the result breaks the limits. Keys the
    // commit does not name stay.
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
