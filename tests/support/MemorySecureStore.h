// A secure store held in memory, for tests: it can be told to fail reads and commits.
#pragma once
#include <map>
#include <string>

#include "platform/store/SecureStore.h"

namespace plat {

class MemorySecureStore : public SecureStore {
public:
    StoreRead read(const std::string& key) override;
    StoreSnapshot readEntries() override;
    bool commit(const std::map<std::string, std::string>& entries) override;
    bool remove(const std::string& key) override;

    // The next `count` reads fail with `kind`. Error is an unreadable store: like the file store,
    // the first of them empties it (the bad contents are "moved aside" into `asideCopies()`).
    // Unavailable is a read that failed for a passing reason: the entries stay.
    void failReads(int count = 1, StoreStatus kind = StoreStatus::Error) {
        failingReads_ = count;
        failKind_ = kind;
    }
    // While set, commits and removals fail and change nothing.
    void failCommits(bool fail) { failCommits_ = fail; }

    const std::map<std::string, std::string>& entries() const { return entries_; }
    std::map<std::string, std::string>& entries() { return entries_; }
    int commitCount() const { return commits_; }
    int readCount() const { return reads_; }
    int asideCopies() const { return aside_; }

private:
    // True, with the failure in `status` and `error`, when this read is one told to fail.
    bool failThisRead(StoreStatus& status, std::string& error);

    std::map<std::string, std::string> entries_;
    int failingReads_ = 0;
    StoreStatus failKind_ = StoreStatus::Error;
    bool failCommits_ = false;
    int commits_ = 0;
    int reads_ = 0;
    int aside_ = 0;
};

}  // namespace plat
