// Tells public internet addresses from private, loopback, link-local and other local ones.
#pragma once
#include <string>

struct sockaddr;

namespace plat {

class PublicAddress {
public:
    // False for unspecified, loopback, private (10/8, 172.16/12, 192.168/16, 100.64/10, fc00::/7),
    // link-local (169.254/16, fe80::/10), site-local, multicast, broadcast and reserved
    // addresses, also when an IPv6 address carries such an IPv4 one (mapped, compatible,
    // NAT64); true for the rest. Only IPv4 and IPv6 addresses can be public.
    static bool check(const sockaddr* address);
    // The same for a numeric address ("10.0.0.1", "::1", "[::1]"); false for anything else.
    static bool check(const std::string& numeric);
};

}  // namespace plat
