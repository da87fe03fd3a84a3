// Which hosts the requests that come from server replies may reach: the address classes, and the
// refusal of numeric hosts before any traffic.
#include "platform/net/Http.h"
#include "platform/net/LinkValidator.h"
#include "platform/net/PublicAddress.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PublicAddress, OnlyAddressesOfThePublicInternetArePublic) {
    const struct {
        const char* address;
        bool isPublic;
    } cases[] = {
        {"8.8.8.8", true},
        {"1.1.1.1", true},
        {"172.32.0.1", true},
        {"100.128.0.1", true},
        {"192.169.0.1", true},
        {"2606:4700::1111", true},
        {"::ffff:8.8.8.8", true},
        {"[2001:db8::1]", true},
        {"0.0.0.0", false},
        {"10.1.2.3", false},
        {"100.64.0.1", false},
        {"127.0.0.1", false},
        {"127.255.0.9", false},
        {"169.254.169.254", false},
        {"172.16.0.1", false},
        {"172.31.255.255", false},
        {"192.168.1.1", false},
        {"224.0.0.1", false},
        {"255.255.255.255", false},
        {"::", false},
        {"::1", false},
        {"[::1]", false},
        {"fe80::1", false},
        {"fc00::1", false},
        {"fd12:3456::1", false},
        {"fec0::1", false},
        {"ff02::1", false},
        {"::ffff:192.168.1.1", false},
        {"::ffff:127.0.0.1", false},
        {"64:ff9b::a00:1", false},
        {"2002:c0a8:0101::1", false},
        {"::10.0.0.1", false},
        {"localhost", false},
        {"example.org", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::PublicAddress::check(std::string(c.address)), c.isPublic) << c.address;
}

TEST(HttpReach, NumericHostsOutsideTheReachAreRefusedBeforeAnyTraffic) {
    // A default reach lets private addresses through, yet the scheme is still checked: the file
    // address in the last row is refused.
    const plat::HttpReach anywhere;
    const plat::HttpReach outside{true, ""};
    // Lets through the one host it names, not its whole class: [::1] is loopback too and stays
    // refused, and so does 2130706433, which is 127 x 16777216 + 1, the same address written
    // differently.
    const plat::HttpReach fromLoopbackServer{true, "127.0.0.1"};
    const struct {
        const char* url;
        // A reference, so the three reaches above must outlive the table.
        const plat::HttpReach& reach;
        bool refused;
    } cases[] = {
        {"http://192.168.1.1/x.png", fromLoopbackServer, true},
        {"http://10.0.0.1/", fromLoopbackServer, true},
        {"http://169.254.169.254/latest/meta-data", fromLoopbackServer, true},
        {"http://[::1]:80/x", fromLoopbackServer, true},
        {"http://[fe80::1]/x", fromLoopbackServer, true},
        {"http://0.0.0.0:80/x", fromLoopbackServer, true},
        {"http://2130706433/x", fromLoopbackServer, true},  // 127.0.0.1 written as one number
        {"http://127.0.0.1:8080/x", outside, true},
        {"http://127.0.0.1:8080/x", fromLoopbackServer, false},
        {"http://8.8.8.8/x", outside, false},
        {"http://example.org/x", outside, false},   // names are checked on the address they reach
        {"http://192.168.1.1/x", anywhere, false},  // the game's own settings may name any host
        {"file:///etc/passwd", anywhere, true},
    };
    // The refusal is a text, empty when the address may be requested; asking for it sends no
    // request.
    for (const auto& c : cases) EXPECT_EQ(!plat::Http::refusal(c.url, c.reach).empty(), c.refused) << c.url;
}

TEST(HttpReach, TheHostOfAnAddressIsReadAsTheReachComparesIt) {
    const struct {
        const char* url;
        // The form a reach can compare: lower case, without port or brackets. It is empty when the
        // address is not http(s) or has no scheme.
        const char* host;
    } cases[] = {
        {"http://127.0.0.1:8080/x?y", "127.0.0.1"},
        {"HTTPS://Example.ORG", "example.org"},
        {"http://[::1]:80/", "::1"},
        {"http://h#frag", "h"},
        {"ftp://h/", ""},
        {"nonsense", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::LinkValidator::host(c.url), c.host) << c.url;
}

}  // namespace
