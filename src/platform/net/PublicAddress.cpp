/*
 * Decides from the numeric value alone whether an address is public. Both check overloads reduce
 * their input to an IPv4 number in host order or to sixteen IPv6 bytes, and the IPv6 forms that
 * are unwrapped to an IPv4 address are judged by the same block table. Input that fits neither
 * family gives false, so a failed parse counts as not public.
 */
#include "platform/net/PublicAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <cstring>

namespace plat {

namespace {

struct Block {
    std::uint32_t base;
    int bits;
};

// IPv4 blocks that never lead to the public internet.
constexpr Block kLocalV4[] = {
    {0x00000000u, 8},   // "this network", unspecified
    {0x0a000000u, 8},   // private
    {0x64400000u, 10},  // shared (carrier-grade NAT)
    {0x7f000000u, 8},   // loopback
    {0xa9fe0000u, 16},  // link-local
    {0xac100000u, 12},  // private
    {0xc0000000u, 24},  // protocol assignments
    {0xc0a80000u, 16},  // private
    {0xc6120000u, 15},  // benchmarking
    {0xe0000000u, 4},   // multicast
    {0xf0000000u, 4},   // reserved and broadcast
};

bool publicV4(std::uint32_t a) {
    for (const Block& b : kLocalV4)
        if ((a >> (32 - b.bits)) == (b.base >> (32 - b.bits))) return false;
    return true;
}

std::uint32_t v4At(const unsigned char* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

bool allZero(const unsigned char* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] != 0) return false;
    return true;
}

bool publicV6(const unsigned char* a) {
    static const unsigned char kMapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    static const unsigned char kNat64[12] = {0x00, 0x64, 0xff, 0x9b, 0, 0, 0, 0, 0, 0, 0, 0};
    if (std::memcmp(a, kMapped, 12) == 0 || std::memcmp(a, kNat64, 12) == 0) return publicV4(v4At(a + 12));
    if (allZero(a, 12)) return false;                                // ::, ::1 and the old IPv4-compatible form
    if ((a[0] & 0xfe) == 0xfc) return false;                         // unique local fc00::/7
    if (a[0] == 0xfe && (a[1] & 0xc0) == 0x80) return false;         // link-local fe80::/10
    if (a[0] == 0xfe && (a[1] & 0xc0) == 0xc0) return false;         // site-local fec0::/10
    if (a[0] == 0xff) return false;                                  // multicast
    if (a[0] == 0x20 && a[1] == 0x02) return publicV4(v4At(a + 2));  // 6to4 carries an IPv4 address
    return true;
}

}  // namespace

bool PublicAddress::check(const sockaddr* address) {
    if (!address) return false;
    if (address->sa_family == AF_INET) {
        in_addr a;
        std::memcpy(&a, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, sizeof a);
        // The socket address is in network byte order, the block table in host order.
        return publicV4(ntohl(a.s_addr));
    }
    if (address->sa_family == AF_INET6) {
        in6_addr a;
        std::memcpy(&a, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, sizeof a);
        return publicV6(a.s6_addr);
    }
    return false;
}

bool PublicAddress::check(const std::string& numeric) {
    std::string text = numeric;
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
    in_addr v4;
    // inet_pton parses numeric forms and looks up no names, so a host name falls through to false.
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return publicV4(ntohl(v4.s_addr));
    in6_addr v6;
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) return publicV6(v6.s6_addr);
    return false;
}

}  // namespace plat
