// Fuzzes the reader of the encrypted progress file. The first byte picks how the rest is used:
// even, as a whole file (header, nonce, authentication); odd, as the entries inside a file
// sealed with the right key, so that the entry parser behind the authentication is reached.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/store/StoreFile.h"

namespace {

constexpr const char* kIdentity = "org.example.lisselle-fuzz";

const plat::StoreFile::Key& fuzzKey() {
    static const plat::StoreFile::Key key = [] {
        plat::StoreFile::Key k{};
        for (std::size_t i = 0; i < k.size(); ++i) k[i] = static_cast<unsigned char>(i * 7 + 1);
        return k;
    }();
    return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bool sealedPayload = (data[0] & 1) != 0;
    const std::string file = sealedPayload ? plat::StoreFile::sealPayload(rest, fuzzKey(), kIdentity) : rest;
    std::map<std::string, std::string> entries;
    std::string error;
    if (!plat::StoreFile::open(file, fuzzKey(), kIdentity, entries, error)) {
        if (error.empty() || !entries.empty()) std::abort();  // a refusal always says why, and keeps nothing
        return 0;
    }
    // Whatever opens is written back and opens to the same entries.
    std::map<std::string, std::string> again;
    std::string againError;
    if (!plat::StoreFile::open(plat::StoreFile::seal(entries, fuzzKey(), kIdentity), fuzzKey(), kIdentity, again,
                               againError) ||
        again != entries)
        std::abort();
    return 0;
}
