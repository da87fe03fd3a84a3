// The check every outside address passes before we fetch or open it: absolute http or https.
#pragma once
#include <optional>
#include <string>

namespace plat {

class LinkValidator {
public:
    // The address with surrounding blanks trimmed when it is an absolute http:// or https://
    // address with a host, at most kMaxBytes long, plain ASCII without control characters,
    // blanks or user names; nullopt otherwise (and `why` says what was wrong).
    static std::optional<std::string> check(const std::string& address, std::string* why = nullptr);

    // The host of an address that passed the check, lower case, an IPv6 address without its
    // brackets; empty for anything else.
    static std::string host(const std::string& address);

    static constexpr std::size_t kMaxBytes = 2048;
};

}  // namespace plat
