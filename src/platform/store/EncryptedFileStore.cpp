/*
 * Keeps a map of strings in one sealed file, next to a file with a random master key and a lock
 * file. A read decrypts the whole map and picks one entry; a change takes the lock, reloads the
 * map, applies itself and replaces the whole file. The encryption key is not stored but derived
 * from the master key each time. A store that cannot be opened is renamed out of the way: the read
 * that met it reports an error, while a change goes on from an empty map.
 */
#include "platform/store/EncryptedFileStore.h"

#include <sodium.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/app/Trace.h"
#include "platform/store/FileLock.h"

namespace plat {

namespace {

constexpr char kMagic[4] = {'L', 'S', 'S', 'T'};
constexpr std::uint8_t kVersion = 1;
// The file is laid out as magic, version byte, nonce, then ciphertext with its tag. Changing any
// of these sizes makes existing files unreadable.
constexpr std::size_t kHeaderBytes = sizeof(kMagic) + 1;
constexpr std::size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// libsodium takes exactly crypto_kdf_CONTEXTBYTES characters; the extra one holds the literal's
// terminator. Another context gives another key, so existing stores would no longer open.
constexpr char kKdfContext[crypto_kdf_CONTEXTBYTES + 1] = "LSSTORE1";
constexpr unsigned kOwnerOnly = 0600;

// Key material that is wiped when it goes out of scope.
struct Secret {
    std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_KEYBYTES> bytes{};
    ~Secret() { sodium_memzero(bytes.data(), bytes.size()); }
};

struct WipedString {
    std::string text;
    ~WipedString() {
        if (!text.empty()) sodium_memzero(text.data(), text.size());
    }
};

enum class KeyState { Ok, Missing, Bad };

KeyState loadMasterKey(const std::string& path, Secret& key) {
    WipedString raw;
    // The cap is above the 32 bytes a key needs, so a slightly long file is read and then refused
    // by the exact size test.
    auto file = AtomicFile::read(path, 64);
    raw.text = std::move(file.bytes);
    if (file.status == AtomicFile::ReadStatus::Missing) return KeyState::Missing;
    if (file.status != AtomicFile::ReadStatus::Ok || raw.text.size() != key.bytes.size()) return KeyState::Bad;
    std::memcpy(key.bytes.data(), raw.text.data(), key.bytes.size());
    return KeyState::Ok;
}

// On failure the key in memory has no copy on disk, so the caller must not seal anything with it.
bool createMasterKey(const std::string& path, Secret& key) {
    randombytes_buf(key.bytes.data(), key.bytes.size());
    WipedString raw;
    raw.text.assign(reinterpret_cast<const char*>(key.bytes.data()), key.bytes.size());
    std::string error;
    if (!AtomicFile::replace(path, raw.text, kOwnerOnly, AtomicFile::Fault::None, &error)) {
        trace("secure store: cannot write its key file (" + error + ")");
        return false;
    }
    return true;
}

// The same master, subkey number 1 and context give the same key every time, which is what lets a
// later run open the store.
void deriveStoreKey(const Secret& master, Secret& out) {
    crypto_kdf_derive_from_key(out.bytes.data(), out.bytes.size(), 1, kKdfContext, master.bytes.data());
}

// This text is authenticated but not encrypted. A file sealed under another identity, or with an
// altered header, therefore fails to open even with the right key.
std::string associatedData(const std::string& identity) {
    return std::string(kMagic, sizeof(kMagic)) + static_cast<char>(kVersion) + identity;
}

// Least significant byte first, whatever the machine: 258 is written as 02 01 00 00.
void putU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

bool getU32(const std::string& in, std::size_t& pos, std::uint32_t& v) {
    // pos never passes the end of the input, so the unsigned subtraction cannot wrap.
    if (in.size() - pos < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[pos + i])) << (8 * i);
    pos += 4;
    return true;
}

bool getBytes(const std::string& in, std::size_t& pos, std::size_t limit, std::string& out) {
    std::uint32_t n = 0;
    // The length is compared with the limit and with the bytes left before anything is copied, so
    // a false length cannot cause a large allocation.
    if (!getU32(in, pos, n) || n > limit || in.size() - pos < n) return false;
    out.assign(in, pos, n);
    pos += n;
    return true;
}

// Writes the entry count, then a length and the bytes for key and value in turn. One entry "a"
// with value "bc" takes 4 + 4 + 1 + 4 + 2 = 15 bytes. Lengths instead of separators let values
// hold any byte.
std::string serialise(const std::map<std::string, std::string>& entries) {
    std::string out;
    putU32(out, static_cast<std::uint32_t>(entries.size()));
    for (const auto& [key, value] : entries) {
        putU32(out, static_cast<std::uint32_t>(key.size()));
        out += key;
        putU32(out, static_cast<std::uint32_t>(value.size()));
        out += value;
    }
    return out;
}

// Fills the map as it goes, so after a false return it may hold some entries and the caller must
// clear it.
bool deserialise(const std::string& in, std::map<std::string, std::string>& out) {
    std::size_t pos = 0;
    std::uint32_t count = 0;
    if (!getU32(in, pos, count) || count > SecureStore::kMaxEntries) return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string key, value;
        if (!getBytes(in, pos, SecureStore::kMaxKeyBytes, key) || key.empty()) return false;
        if (!getBytes(in, pos, SecureStore::kMaxValueBytes, value)) return false;
        if (!out.emplace(std::move(key), std::move(value)).second) return false;  // duplicate key
    }
    // Leftover bytes after the last entry make the contents invalid.
    return pos == in.size();
}

std::string seal(const std::string& plain, const Secret& key, const std::string& identity) {
    const std::string ad = associatedData(identity);
    std::string out = ad.substr(0, kHeaderBytes);
    // A fresh random nonce for each seal matters because repeating one under the same key breaks
    // the encryption. It is stored in the clear since opening needs it.
    std::array<unsigned char, kNonceBytes> nonce{};
    randombytes_buf(nonce.data(), nonce.size());
    out.append(reinterpret_cast<const char*>(nonce.data()), nonce.size());
    std::string cipher(plain.size() + kTagBytes, '\0');
    unsigned long long cipherLen = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        reinterpret_cast<unsigned char*>(cipher.data()), &cipherLen,
        reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
        reinterpret_cast<const unsigned char*>(ad.data()), ad.size(), nullptr, nonce.data(), key.bytes.data());
    cipher.resize(cipherLen);
    return out + cipher;
}

bool unseal(const std::string& file, const Secret& key, const std::string& identity, WipedString& plain,
          std::string& error) {
    // Must come first: it guarantees the header and nonce can be read and that the length
    // subtractions below do not wrap. The minimum is 5 + 24 + 16 = 45 bytes, which is an empty
    // plaintext.
    if (file.size() < kHeaderBytes + kNonceBytes + kTagBytes) {
        error = "too short";
        return false;
    }
    if (std::memcmp(file.data(), kMagic, sizeof(kMagic)) != 0) {
        error = "not a store file";
        return false;
    }
    if (static_cast<std::uint8_t>(file[sizeof(kMagic)]) != kVersion) {
        error = "unknown format version";
        return false;
    }
    const std::string ad = associatedData(identity);
    const auto* nonce = reinterpret_cast<const unsigned char*>(file.data() + kHeaderBytes);
    const auto* cipher = nonce + kNonceBytes;
    const std::size_t cipherLen = file.size() - kHeaderBytes - kNonceBytes;
    plain.text.assign(cipherLen - kTagBytes, '\0');
    unsigned long long plainLen = 0;
    // Decryption also verifies the tag, so a wrong key, a wrong identity and a changed byte all
    // end in the same error.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(plain.text.data()), &plainLen, nullptr, cipher, cipherLen,
            reinterpret_cast<const unsigned char*>(ad.data()), ad.size(), nonce, key.bytes.data()) != 0) {
        error = "authentication failed";
        return false;
    }
    plain.text.resize(plainLen);
    return true;
}

}  // namespace

EncryptedFileStore::EncryptedFileStore(std::string folder, std::string appIdentity, std::string name)
    : folder_(std::move(folder)), identity_(std::move(appIdentity)) {
    // sodium_init returns 1 when the library is already running, so only a negative result is a
    // failure and several stores can be constructed.
    if (sodium_init() < 0) trace("secure store: the crypto library failed to start");
    storePath_ = AtomicFile::join(folder_, name);
    keyPath_ = storePath_ + ".key";
    lockPath_ = storePath_ + ".lock";
}

// Missing means there is no store file yet, which callers treat as an empty map. A store without a
// usable key is Bad, because its contents can no longer be decrypted.
EncryptedFileStore::Load EncryptedFileStore::load(std::map<std::string, std::string>& out, std::string& error) {
    auto file = AtomicFile::read(storePath_, kMaxFileBytes);
    if (file.status == AtomicFile::ReadStatus::Missing) return Load::Missing;
    if (file.status != AtomicFile::ReadStatus::Ok) {
        error = "store file " + file.error;
        return Load::Bad;
    }
    Secret master;
    switch (loadMasterKey(keyPath_, master)) {
    case KeyState::Missing:
        error = "key file missing";
        return Load::Bad;
    case KeyState::Bad:
        error = "key file unreadable";
        // Moving the damaged key away makes the next update find it missing and create a new one.
        AtomicFile::moveAside(keyPath_);
        return Load::Bad;
    case KeyState::Ok:
        break;
    }
    Secret key;
    deriveStoreKey(master, key);
    WipedString plain;
    if (!unseal(file.bytes, key, identity_, plain, error)) return Load::Bad;
    if (!deserialise(plain.text, out)) {
        out.clear();
        error = "bad contents";
        return Load::Bad;
    }
    return Load::Ok;
}

void EncryptedFileStore::quarantine(const std::string& why) {
    const std::string aside = AtomicFile::moveAside(storePath_);
    if (aside.empty())
        trace("secure store: unreadable (" + why + "), and it could not be moved aside");
    else
        trace("secure store: unreadable (" + why + "), moved aside to " + aside);
}

std::optional<std::map<std::string, std::string>> EncryptedFileStore::readAll(std::string* error) {
    std::map<std::string, std::string> entries;
    std::string why;
    // Only Bad is an error; with Missing the map is still empty and is returned as a valid result.
    if (load(entries, why) == Load::Bad) {
        quarantine(why);
        if (error) *error = why;
        return std::nullopt;
    }
    return entries;
}

StoreRead EncryptedFileStore::read(const std::string& key) {
    StoreRead result;
    auto entries = readAll(&result.error);
    if (!entries) {
        result.status = StoreStatus::Error;
        return result;
    }
    auto it = entries->find(key);
    if (it == entries->end()) return result;
    result.status = StoreStatus::Found;
    result.value = std::move(it->second);
    return result;
}

// Both commit and remove end here, one with entries to set and the other with a key to erase.
// Erasing a key that is not present still rewrites the file.
bool EncryptedFileStore::update(const std::map<std::string, std::string>& set, const std::string* erase) {
    if (!AtomicFile::ensureFolder(folder_)) {
        trace("secure store: cannot create its folder " + folder_);
        return false;
    }
    // Stays in scope until the function returns, so it spans reading, changing and writing. The
    // folder has to exist first because the lock file lives in it.
    FileLock lock(lockPath_);
    if (!lock.held()) {
        trace("secure store: cannot take the lock " + lockPath_);
        return false;
    }
    // Done under the lock, where a leftover temporary cannot belong to another update in progress.
    AtomicFile::removeStaleTemporaries(storePath_);
    AtomicFile::removeStaleTemporaries(keyPath_);

    // Start from what is on disk now, so a commit never drops keys another copy wrote.
    std::map<std::string, std::string> entries;
    std::string why;
    if (load(entries, why) == Load::Bad) {
        quarantine(why);
        entries.clear();
    }
    for (const auto& [key, value] : set) entries[key] = value;
    if (erase) entries.erase(*erase);
    // Tests the merged map, not just the new entries, and before any key is created or the store
    // file is written.
    if (!withinLimits(entries, &why)) {
        trace("secure store: commit refused (" + why + ")");
        return false;
    }

    Secret master;
    // load() keeps its key to itself and reads none when the store is missing, so the master key
    // is loaded again here.
    KeyState state = loadMasterKey(keyPath_, master);
    if (state == KeyState::Bad) AtomicFile::moveAside(keyPath_);
    if (state != KeyState::Ok) {
        // A new key is only ever made while no readable store depends on the old one.
        if (AtomicFile::exists(storePath_)) quarantine("key file missing");
        // The key is written before the store. A crash in between leaves an unused key that the
        // next update picks up, while the other order could leave a store nothing can open.
        if (!createMasterKey(keyPath_, master)) return false;
    }
    Secret key;
    deriveStoreKey(master, key);
    WipedString plain;
    plain.text = serialise(entries);
    const AtomicFile::Fault fault = nextFault_;
    // Cleared before use, so an injected fault hits one store write. Creating the key passes
    // Fault::None and does not use it up.
    nextFault_ = AtomicFile::Fault::None;
    std::string error;
    if (!AtomicFile::replace(storePath_, seal(plain.text, key, identity_), kOwnerOnly, fault, &error)) {
        trace("secure store: commit failed (" + error + ")");
        return false;
    }
    // A successful replacement can still carry a message: the new file is in place but syncing its
    // folder failed.
    if (!error.empty()) trace("secure store: " + error);
    return true;
}

bool EncryptedFileStore::commit(const std::map<std::string, std::string>& entries) {
    return update(entries, nullptr);
}

bool EncryptedFileStore::remove(const std::string& key) {
    return update({}, &key);
}

}  // namespace plat
