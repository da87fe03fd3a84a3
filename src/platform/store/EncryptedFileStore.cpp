#include "platform/store/EncryptedFileStore.h"

#include <sodium.h>

#include <cstring>

#include "platform/app/Trace.h"
#include "platform/store/FileLock.h"
#include "platform/store/StoreFile.h"

namespace plat {

namespace {

constexpr unsigned kOwnerOnly = 0600;

// Key material that is wiped when it goes out of scope.
struct Secret {
    StoreFile::Key bytes{};
    ~Secret() { sodium_memzero(bytes.data(), bytes.size()); }
};

struct WipedString {
    std::string text;
    ~WipedString() {
        if (!text.empty()) sodium_memzero(text.data(), text.size());
    }
};

// Unavailable: the key file could not be read just now; it may well be intact.
enum class KeyState { Ok, Missing, Bad, Unavailable };

KeyState loadMasterKey(const std::string& path, Secret& key) {
    WipedString raw;
    auto file = AtomicFile::read(path, 64);
    raw.text = std::move(file.bytes);
    if (file.status == AtomicFile::ReadStatus::Missing) return KeyState::Missing;
    if (file.status == AtomicFile::ReadStatus::IoError) return KeyState::Unavailable;
    if (file.status != AtomicFile::ReadStatus::Ok || raw.text.size() != key.bytes.size()) return KeyState::Bad;
    std::memcpy(key.bytes.data(), raw.text.data(), key.bytes.size());
    return KeyState::Ok;
}

bool writeMasterKey(const std::string& path, const Secret& key, std::string& error) {
    WipedString raw;
    raw.text.assign(reinterpret_cast<const char*>(key.bytes.data()), key.bytes.size());
    return AtomicFile::replace(path, raw.text, kOwnerOnly, AtomicFile::Fault::None, &error);
}

bool createMasterKey(const std::string& path, Secret& key) {
    randombytes_buf(key.bytes.data(), key.bytes.size());
    std::string error;
    if (!writeMasterKey(path, key, error)) {
        trace("secure store: cannot write its key file (" + error + ")");
        return false;
    }
    return true;
}

}  // namespace

EncryptedFileStore::EncryptedFileStore(std::string folder, std::string appIdentity, const std::string& name)
    : folder_(std::move(folder)), identity_(std::move(appIdentity)) {
    if (sodium_init() < 0) trace("secure store: the crypto library failed to start");
    storePath_ = AtomicFile::join(folder_, name);
    keyPath_ = storePath_ + ".key";
    lockPath_ = storePath_ + ".lock";
}

EncryptedFileStore::Load EncryptedFileStore::load(std::map<std::string, std::string>& out, std::string& error) {
    out.clear();
    auto file = AtomicFile::read(storePath_, kMaxFileBytes);
    switch (file.status) {
    case AtomicFile::ReadStatus::Ok: break;
    case AtomicFile::ReadStatus::Missing: return Load::Missing;
    case AtomicFile::ReadStatus::IoError: error = "store file " + file.error; return Load::Unavailable;
    case AtomicFile::ReadStatus::TooLarge:
    case AtomicFile::ReadStatus::WrongKind: error = "store file " + file.error; return Load::Bad;
    }
    Secret master;
    switch (loadMasterKey(keyPath_, master)) {
    case KeyState::Missing: error = "key file missing"; return Load::Bad;
    case KeyState::Unavailable: error = "key file could not be read"; return Load::Unavailable;
    case KeyState::Bad:
        error = "key file unreadable";
        AtomicFile::moveAside(keyPath_);
        return Load::Bad;
    case KeyState::Ok: break;
    }
    return StoreFile::open(file.bytes, master.bytes, identity_, out, error) ? Load::Ok : Load::Bad;
}

void EncryptedFileStore::quarantine(const std::string& why) {
    const std::string aside = AtomicFile::moveAside(storePath_);
    if (aside.empty()) {
        trace("secure store: unreadable (" + why + "), and it could not be moved aside");
        return;
    }
    // The set-aside file keeps a copy of the key it was made with, should that key be replaced
    // later: a store refused under another identity of the app is still whole.
    Secret master;
    std::string error;
    if (loadMasterKey(keyPath_, master) == KeyState::Ok && !writeMasterKey(aside + ".key", master, error))
        trace("secure store: no copy of the key kept with the file set aside (" + error + ")");
    trace("secure store: unreadable (" + why + "), moved aside to " + aside);
}

StoreSnapshot EncryptedFileStore::readEntries() {
    StoreSnapshot snap;
    // Under the commit lock, so that the store and its key are read as one commit left them.
    // Without a folder there is no store (and nothing to lock); a lock file that cannot be made
    // is no reason not to try the read, but a lock another process keeps is: it may be writing.
    if (folder_.empty() || !AtomicFile::exists(folder_)) return snap;
    FileLock lock(lockPath_);
    if (lock.state() == FileLock::State::Busy) {
        snap.status = StoreStatus::Unavailable;
        snap.error = "its lock is held by another process";
        trace("secure store: could not be read just now (" + snap.error + "); the file is left as it is");
        return snap;
    }
    switch (load(snap.entries, snap.error)) {
    case Load::Ok:
    case Load::Missing: break;
    case Load::Bad:
        quarantine(snap.error);
        snap.status = StoreStatus::Error;
        break;
    case Load::Unavailable:
        trace("secure store: could not be read just now (" + snap.error + "); the file is left as it is");
        snap.status = StoreStatus::Unavailable;
        break;
    }
    return snap;
}

std::optional<std::map<std::string, std::string>> EncryptedFileStore::readAll(std::string* error) {
    StoreSnapshot snap = readEntries();
    if (!snap.ok()) {
        if (error) *error = snap.error;
        return std::nullopt;
    }
    return std::move(snap.entries);
}

StoreRead EncryptedFileStore::read(const std::string& key) {
    StoreRead result;
    StoreSnapshot snap = readEntries();
    if (!snap.ok()) {
        result.status = snap.status;
        result.error = std::move(snap.error);
        return result;
    }
    auto it = snap.entries.find(key);
    if (it == snap.entries.end()) return result;
    result.status = StoreStatus::Found;
    result.value = std::move(it->second);
    return result;
}

bool EncryptedFileStore::update(const std::map<std::string, std::string>& set, const std::string* erase) {
    if (folder_.empty()) {
        trace("secure store: no folder to keep it in; nothing is written");
        return false;
    }
    if (!AtomicFile::ensureFolder(folder_)) {
        trace("secure store: cannot create its folder " + folder_);
        return false;
    }
    FileLock lock(lockPath_);
    if (!lock.held()) {
        trace(lock.state() == FileLock::State::Busy
                  ? "secure store: commit refused, its lock is held by another process"
                  : "secure store: cannot take the lock " + lockPath_);
        return false;
    }
    AtomicFile::removeStaleTemporaries(storePath_);
    AtomicFile::removeStaleTemporaries(keyPath_);

    // Start from what is on disk now, so a commit never drops keys another copy wrote. A store
    // that cannot be read just now is never replaced: it may hold everything the player has.
    std::map<std::string, std::string> entries;
    std::string why;
    switch (load(entries, why)) {
    case Load::Ok:
    case Load::Missing: break;
    case Load::Bad:
        quarantine(why);
        entries.clear();
        break;
    case Load::Unavailable:
        trace("secure store: commit refused, the store could not be read (" + why + ") and is left as it is");
        return false;
    }
    for (const auto& [key, value] : set) entries[key] = value;
    if (erase) entries.erase(*erase);
    if (!withinLimits(entries, &why)) {
        trace("secure store: commit refused (" + why + ")");
        return false;
    }

    Secret master;
    KeyState state = loadMasterKey(keyPath_, master);
    if (state == KeyState::Unavailable) {
        trace("secure store: commit refused, its key file could not be read");
        return false;
    }
    if (state == KeyState::Bad) AtomicFile::moveAside(keyPath_);
    if (state != KeyState::Ok) {
        // A new key is only ever made while no readable store depends on the old one.
        if (AtomicFile::exists(storePath_)) quarantine("key file missing");
        if (!createMasterKey(keyPath_, master)) return false;
    }
    const AtomicFile::Fault fault = nextFault_;
    nextFault_ = AtomicFile::Fault::None;
    std::string error;
    if (!AtomicFile::replace(storePath_, StoreFile::seal(entries, master.bytes, identity_), kOwnerOnly, fault,
                             &error)) {
        trace("secure store: commit failed (" + error + ")");
        return false;
    }
    if (!error.empty()) trace("secure store: " + error);
    return true;
}

bool EncryptedFileStore::commit(const std::map<std::string, std::string>& entries) { return update(entries, nullptr); }

bool EncryptedFileStore::remove(const std::string& key) { return update({}, &key); }

}  // namespace plat
