/*
 * Decides whether an address is a plain absolute http or https URL and extracts its host. check
 * trims blanks and then refuses at the first rule broken, giving the reason; later steps rely on
 * earlier ones. host runs check first, so it can cut the authority apart without testing for
 * missing pieces.
 */
#include "platform/net/LinkValidator.h"

#include <algorithm>
#include <cctype>

namespace plat {

namespace {

std::optional<std::string> refuse(std::string* why, const char* text) {
    if (why) *why = text;
    return std::nullopt;
}

std::string lower(std::string s) {
    // tolower is undefined for negative values other than EOF, so the character is taken as
    // unsigned.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool hostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; }

// "name", "name:port", "[v6]" or "[v6]:port", with a non-empty name.
bool validAuthority(const std::string& authority) {
    std::string host = authority;
    std::string port;
    if (!host.empty() && host.front() == '[') {
        auto close = host.find(']');
        if (close == std::string::npos || close == 1) return false;
        // For [::1]:8080 the bracket closes at index 4, so inner is ::1, rest is :8080 and port
        // becomes 8080.
        const std::string inner = host.substr(1, close - 1);
        if (!std::all_of(inner.begin(), inner.end(),
                         [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; }))
            return false;
        std::string rest = host.substr(close + 1);
        if (!rest.empty() && rest.front() != ':') return false;
        port = rest.empty() ? "" : rest.substr(1);
        if (!rest.empty() && port.empty()) return false;
    } else {
        // The first colon splits: a:1:2 gives port 1:2, which the digit test below refuses, so an
        // IPv6 host needs brackets.
        auto colon = host.find(':');
        if (colon != std::string::npos) {
            port = host.substr(colon + 1);
            host.resize(colon);
            if (port.empty()) return false;
        }
        if (host.empty() || !std::all_of(host.begin(), host.end(), hostChar)) return false;
        if (host.front() == '.' || host.front() == '-') return false;
    }
    if (!port.empty()) {
        // The length limit comes before stol, so the number cannot overflow: 65535 passes, 65536
        // and 0 are refused.
        if (port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        const long n = std::stol(port);
        if (n < 1 || n > 65535) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> LinkValidator::check(const std::string& address, std::string* why) {
    auto first = std::find_if_not(address.begin(), address.end(), isBlank);
    auto last = std::find_if_not(address.rbegin(), address.rend(), isBlank).base();
    // For an all-blank address first is the end and last the beginning, so no string is built from
    // a reversed range.
    if (first >= last) return refuse(why, "empty address");
    const std::string url(first, last);
    if (url.size() > kMaxBytes) return refuse(why, "address too long");
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7f) return refuse(why, "control or non-ASCII character");
        if (c == ' ') return refuse(why, "blank inside the address");
        // Browsers commonly read a backslash as a slash, which could move the end of the host.
        if (c == '\\') return refuse(why, "backslash in the address");
    }
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) return refuse(why, "not an absolute address");
    const std::string scheme = lower(url.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https") return refuse(why, "not http or https");
    const auto authorityStart = schemeEnd + 3;
    // A query or fragment may follow the host with no slash, so all three characters end it.
    const auto authorityEnd = url.find_first_of("/?#", authorityStart);
    const std::string authority = url.substr(
        authorityStart, authorityEnd == std::string::npos ? std::string::npos : authorityEnd - authorityStart);
    if (authority.empty()) return refuse(why, "no host");
    // validAuthority would refuse this too, as @ is no host character; testing here gives the
    // clearer reason.
    if (authority.find('@') != std::string::npos) return refuse(why, "user name in the address");
    if (!validAuthority(authority)) return refuse(why, "bad host");
    return url;
}

std::string LinkValidator::host(const std::string& address) {
    const auto url = check(address);
    if (!url) return {};
    const auto start = url->find("://") + 3;
    const auto end = url->find_first_of("/?#", start);
    std::string authority = lower(url->substr(start, end == std::string::npos ? std::string::npos : end - start));
    // For [::1]:8080 this returns ::1, without brackets or port.
    if (authority.front() == '[') return authority.substr(1, authority.find(']') - 1);
    return authority.substr(0, authority.find(':'));
}

}  // namespace plat
