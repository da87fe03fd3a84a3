// The encrypted key-value store the saved progress lives in: byte values under text keys.
#pragma once
#include <map>
#include <string>

namespace plat {

// Error: the store is unreadable (failed authentication, bad format, wrong kind of file) and was
// moved aside. Unavailable: it could not be read just now (an open or read failed, or another
// process kept its lock) and was left where it is.
enum class StoreStatus { Found, NotFound, Error, Unavailable };

struct StoreRead {
    StoreStatus status = StoreStatus::NotFound;
    std::string value;  // the bytes, when found
    std::string error;  // what went wrong, when an error (never secret material)

    bool found() const { return status == StoreStatus::Found; }
    bool failed() const { return status == StoreStatus::Error || status == StoreStatus::Unavailable; }
};

// Every entry of the store, read in one go.
struct StoreSnapshot {
    StoreStatus status = StoreStatus::Found;  // Found (possibly empty), Error or Unavailable
    std::map<std::string, std::string> entries;
    std::string error;

    bool ok() const { return status == StoreStatus::Found; }
};

class SecureStore {
public:
    virtual ~SecureStore() = default;

    // One key. A store that cannot be read (unreadable file, failed authentication, bad format)
    // gives Error; the bad file is then moved aside, so later reads find an empty store.
    virtual StoreRead read(const std::string& key) = 0;
    // Every entry in one read of the store, with the same failures as `read`.
    virtual StoreSnapshot readEntries() = 0;

    // Writes every entry of `entries` (other keys are kept) as one all-or-nothing commit.
    // Returns false, with the previous contents intact, when the commit could not be made.
    virtual bool commit(const std::map<std::string, std::string>& entries) = 0;

    // Deletes one key (no error when it is absent).
    virtual bool remove(const std::string& key) = 0;

    // Limits every store keeps to.
    static constexpr std::size_t kMaxEntries = 4096;
    static constexpr std::size_t kMaxKeyBytes = 256;
    static constexpr std::size_t kMaxValueBytes = 64 * 1024;
    static constexpr std::size_t kMaxTotalBytes = 1024 * 1024;

    // True when `entries` fit the limits above.
    static bool withinLimits(const std::map<std::string, std::string>& entries, std::string* why = nullptr);
};

}  // namespace plat
