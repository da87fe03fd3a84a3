// The bytes of the encrypted store file: sealing a set of entries and opening it again.
#pragma once
#include <array>
#include <cstddef>
#include <map>
#include <string>

namespace plat {

// Layout: "LSST", version 1, a 24-byte nonce, then the entries (a count, then each key and value
// with its length) encrypted and authenticated with XChaCha20-Poly1305; the header and the app
// identity are the associated data. Lengths are little-endian 32-bit numbers.
class StoreFile {
public:
    static constexpr std::size_t kKeyBytes = 32;
    using Key = std::array<unsigned char, kKeyBytes>;

    // The file for `entries` under the per-install key `master`.
    static std::string seal(const std::map<std::string, std::string>& entries, const Key& master,
                            const std::string& identity);
    // The same for an already serialised payload (tools and checks of the reader).
    static std::string sealPayload(const std::string& payload, const Key& master, const std::string& identity);

    // Opens a whole file into `out`. False, with why in `error`, when it fails authentication or
    // any format check; `out` is then empty.
    static bool open(const std::string& file, const Key& master, const std::string& identity,
                     std::map<std::string, std::string>& out, std::string& error);

    static std::string serialise(const std::map<std::string, std::string>& entries);
    static bool deserialise(const std::string& payload, std::map<std::string, std::string>& out);
};

}  // namespace plat
