// The game ends promptly while a name lookup of the shared HTTP client hangs: the lookup is left
// to die with the process.
#include <dlfcn.h>
#include <netdb.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <thread>

#include "platform/app/Harness.h"
#include "platform/net/Http.h"
#include "support/Bounded.h"

namespace {

constexpr std::string_view kStuckDomain = ".stuck.test";
std::atomic<int> stuckLookups{0};
// Made before the shared client, so it is released after it: a request still held when the client goes.
std::optional<plat::HttpRequest> heldToTheEnd;

bool stuck(const char* node) {
    const std::string_view name = node ? node : "";
    return name.size() > kStuckDomain.size() && name.substr(name.size() - kStuckDomain.size()) == kStuckDomain;
}

}  // namespace

// In this test program, a lookup of a name under ".stuck.test" is a resolver that never answers:
// it blocks until the process ends. Every other lookup is the system's own.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result) {
    if (stuck(node)) {
        ++stuckLookups;
        for (;;) pause();
    }
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto system = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return system ? system(node, service, hints, result) : EAI_SYSTEM;
}

namespace {

TEST(HttpAtExit, TheGameEndsWhileALookupNeverAnswers) {
    for (const bool ownerGoesFirst : {true, false}) {
        SCOPED_TRACE(ownerGoesFirst ? "request dropped before the exit" : "request still held at the exit");
        const auto started = std::chrono::steady_clock::now();
        const auto code = testsupport::runBounded(
            [ownerGoesFirst] {
                {
                    plat::Harness harness;
                    plat::Http::install(nullptr);  // the client the game runs with
                    plat::HttpRequest request = plat::Http::shared()->getText("http://ads.stuck.test/md.request.php",
                                                                              [](const plat::HttpReply&) {});
                    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                    while (stuckLookups == 0 && std::chrono::steady_clock::now() < deadline)
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    if (stuckLookups == 0) return 2;  // the lookup never started
                    // As when the player quits, the App goes first; the request's owner too, or not.
                    if (!ownerGoesFirst) heldToTheEnd = std::move(request);
                }
                std::exit(0);  // then the shared client, with the process's other statics
            },
            std::chrono::seconds(10));
        EXPECT_EQ(code, std::optional<int>(0)) << "none: the exit waited for the lookup";
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    }
}

}  // namespace
