// The secure store on disk: one file encrypted and authenticated with a per-install key.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/store/AtomicFile.h"
#include "platform/store/SecureStore.h"

namespace plat {

// Files in the folder: "<name>" (the store), "<name>.key" (the random key, 0600),
// "<name>.lock" (taken while reading and committing, so two running copies never interleave
// commits; a lock another process keeps past a bounded wait makes a read a passing error),
// "<name>.bad-N" (unreadable stores moved aside) with "<name>.bad-N.key" (the key it was read
// with, 0600). The key is never written anywhere else and never traced.
class EncryptedFileStore : public SecureStore {
public:
    // `appIdentity` is bound into every file: a store made under another identity fails to
    // authenticate. `folder` is created (0700) when missing; with no folder ("") the store holds
    // nothing and keeps nothing (never the current folder's files).
    EncryptedFileStore(std::string folder, std::string appIdentity, const std::string& name = "progress.store");

    StoreRead read(const std::string& key) override;
    StoreSnapshot readEntries() override;
    bool commit(const std::map<std::string, std::string>& entries) override;
    bool remove(const std::string& key) override;

    // Every entry, or nullopt when readEntries fails.
    std::optional<std::map<std::string, std::string>> readAll(std::string* error = nullptr);

    const std::string& storePath() const { return storePath_; }
    const std::string& keyPath() const { return keyPath_; }

    // Test seam: the next commit fails at this step of writing the file.
    void failNextCommitAt(AtomicFile::Fault fault) { nextFault_ = fault; }

    static constexpr std::size_t kMaxFileBytes = SecureStore::kMaxTotalBytes + 4096;

private:
    // Bad: fails authentication or a format check. Unavailable: an open or read failed.
    enum class Load { Ok, Missing, Bad, Unavailable };
    Load load(std::map<std::string, std::string>& out, std::string& error);
    bool update(const std::map<std::string, std::string>& set, const std::string* erase);
    void quarantine(const std::string& why);

    std::string folder_;
    std::string identity_;
    std::string storePath_;
    std::string keyPath_;
    std::string lockPath_;
    AtomicFile::Fault nextFault_ = AtomicFile::Fault::None;
};

}  // namespace plat
