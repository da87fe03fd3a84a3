// Any text through the check every outside address passes before it is fetched or opened, and
// through the test of public addresses.
#include "platform/net/LinkValidator.h"
#include "platform/net/PublicAddress.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    plat::PublicAddress::check(text);
    std::string why;
    const auto checked = plat::LinkValidator::check(text, &why);
    if (!checked) {
        if (why.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    // What passes is an absolute http(s) address of plain visible ASCII within the length cap.
    const std::string& url = *checked;
    if (url.empty() || url.size() > plat::LinkValidator::kMaxBytes) std::abort();
    std::string head = url.substr(0, 8);
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (head.rfind("http://", 0) != 0 && head.rfind("https://", 0) != 0) std::abort();
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f) std::abort();
    // It has a host, which is a public address or not.
    const std::string host = plat::LinkValidator::host(url);
    if (host.empty()) std::abort();
    plat::PublicAddress::check(host);
    // Checking an accepted address again gives the same address.
    const auto again = plat::LinkValidator::check(url);
    if (!again || *again != url) std::abort();
    return 0;
}
