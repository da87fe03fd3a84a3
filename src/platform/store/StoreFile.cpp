/*
 * Turns a map of entries into one encrypted file image and back. Sealing runs `serialise`, then
 * `sealPayload`, which derives the working key, draws a nonce and encrypts. Opening goes the other
 * way: `unseal` first, and `deserialise` only on text that passed authentication. Both directions
 * get their key from `deriveStoreKey` and their bound data from `associatedData`, so a change to
 * either helper affects files already written.
 */
#include "platform/store/StoreFile.h"

#include <sodium.h>

#include <cstdint>
#include <cstring>

#include "platform/store/SecureStore.h"

namespace plat {

namespace {

constexpr char kMagic[4] = {'L', 'S', 'S', 'T'};
constexpr std::uint8_t kVersion = 1;
constexpr std::size_t kHeaderBytes = sizeof(kMagic) + 1;
constexpr std::size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// Eight characters, with one more place for the terminator. The context takes part in the key
// derivation, as does the subkey number 1 in `deriveStoreKey`: changing either gives another key,
// and files already written no longer open.
constexpr char kKdfContext[crypto_kdf_CONTEXTBYTES + 1] = "LSSTORE1";
static_assert(StoreFile::kKeyBytes == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
static_assert(StoreFile::kKeyBytes == crypto_kdf_KEYBYTES);

// Key material or plain text that is wiped when it goes out of scope.
struct WipedKey {
    StoreFile::Key bytes{};
    ~WipedKey() { sodium_memzero(bytes.data(), bytes.size()); }
};

struct WipedString {
    std::string text;
    ~WipedString() {
        if (!text.empty()) sodium_memzero(text.data(), text.size());
    }
};

// The crypto library starts once, whoever uses the format first.
void startCrypto() {
    static const bool started = sodium_init() >= 0;
    (void)started;
}

void deriveStoreKey(const StoreFile::Key& master, WipedKey& out) {
    startCrypto();
    crypto_kdf_derive_from_key(out.bytes.data(), out.bytes.size(), 1, kKdfContext, master.data());
}

// kMagic has no terminating zero, so its length is passed. The identity is bound in here but not
// written to the file, so opening with a different one fails authentication.
std::string associatedData(const std::string& identity) {
    return std::string(kMagic, sizeof(kMagic)) + static_cast<char>(kVersion) + identity;
}

// Lowest byte first, whatever the machine's own order: 258 is written as 02 01 00 00.
void putU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

bool getU32(const std::string& in, std::size_t& pos, std::uint32_t& v) {
    // `pos` never passes in.size(), so this subtraction cannot wrap round.
    if (in.size() - pos < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[pos + i])) << (8 * i);
    pos += 4;
    return true;
}

bool getBytes(const std::string& in, std::size_t& pos, std::size_t limit, std::string& out) {
    std::uint32_t n = 0;
    // The length is held against the limit and the bytes left before anything is copied, so a
    // false length cannot cause a huge allocation.
    if (!getU32(in, pos, n) || n > limit || in.size() - pos < n) return false;
    out.assign(in, pos, n);
    pos += n;
    return true;
}

bool unseal(const std::string& file, const StoreFile::Key& master, const std::string& identity, WipedString& plain,
            std::string& error) {
    // At least 4 + 1 + 24 + 16 = 45 bytes; with fewer, the length subtractions below would wrap
    // round. A 60-byte file leaves 31 bytes of cipher text, which hold 15 of plain text.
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
    WipedKey key;
    deriveStoreKey(master, key);
    const std::string ad = associatedData(identity);
    const auto* nonce = reinterpret_cast<const unsigned char*>(file.data() + kHeaderBytes);
    const auto* cipher = nonce + kNonceBytes;
    const std::size_t cipherLen = file.size() - kHeaderBytes - kNonceBytes;
    plain.text.assign(cipherLen - kTagBytes, '\0');
    unsigned long long plainLen = 0;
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

// The map is walked in key order, so equal maps give equal bytes. One entry "a" with the value
// "xy" takes 4 + 4 + 1 + 4 + 2 = 15 bytes; an empty map takes just the 4 of the count.
std::string StoreFile::serialise(const std::map<std::string, std::string>& entries) {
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

// Entries go into `out` as they are read and it is not cleared here, so a failure can leave some
// behind; `open` empties it before and after.
bool StoreFile::deserialise(const std::string& in, std::map<std::string, std::string>& out) {
    std::size_t pos = 0;
    std::uint32_t count = 0;
    if (!getU32(in, pos, count) || count > SecureStore::kMaxEntries) return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string key, value;
        if (!getBytes(in, pos, SecureStore::kMaxKeyBytes, key) || key.empty()) return false;
        if (!getBytes(in, pos, SecureStore::kMaxValueBytes, value)) return false;
        if (!out.emplace(std::move(key), std::move(value)).second) return false;  // duplicate key
    }
    // Bytes left over after the last entry also make the payload invalid.
    return pos == in.size();
}

std::string StoreFile::sealPayload(const std::string& payload, const Key& master, const std::string& identity) {
    WipedKey key;
    deriveStoreKey(master, key);
    const std::string ad = associatedData(identity);
    std::string out = ad.substr(0, kHeaderBytes);
    std::array<unsigned char, kNonceBytes> nonce{};
    // The derived key is the same for every file under one master key, so each sealing needs a
    // fresh nonce; repeating one would break the cipher's protection. The nonce is no secret and
    // travels in the file.
    randombytes_buf(nonce.data(), nonce.size());
    out.append(reinterpret_cast<const char*>(nonce.data()), nonce.size());
    std::string cipher(payload.size() + kTagBytes, '\0');
    unsigned long long cipherLen = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(reinterpret_cast<unsigned char*>(cipher.data()), &cipherLen,
                                               reinterpret_cast<const unsigned char*>(payload.data()), payload.size(),
                                               reinterpret_cast<const unsigned char*>(ad.data()), ad.size(), nullptr,
                                               nonce.data(), key.bytes.data());
    cipher.resize(cipherLen);
    return out + cipher;
}

std::string StoreFile::seal(const std::map<std::string, std::string>& entries, const Key& master,
                            const std::string& identity) {
    WipedString plain;
    plain.text = serialise(entries);
    return sealPayload(plain.text, master, identity);
}

bool StoreFile::open(const std::string& file, const Key& master, const std::string& identity,
                     std::map<std::string, std::string>& out, std::string& error) {
    out.clear();
    WipedString plain;
    if (!unseal(file, master, identity, plain, error)) return false;
    if (!deserialise(plain.text, out)) {
        out.clear();
        error = "bad contents";
        return false;
    }
    return true;
}

}  // namespace plat
