// HTTP client and probe against a server on 127.0.0.1: caps, redirects, pictures, cancellation.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/CompletionQueue.h"
#include "platform/net/CurlHttp.h"
#include "platform/net/PictureDecoder.h"
#include "platform/net/Probe.h"
#include "support/LoopbackServer.h"
#include "support/PictureBytes.h"
#include "support/TraceLines.h"

namespace {

using plat::CompletionQueue;
using plat::CurlHttp;
using plat::Http;
using plat::HttpReply;
using plat::HttpRequest;
using plat::PictureReply;
using plat::Probe;
using testsupport::LoopbackServer;

// Runs the curl-backed HTTP client against a server on the loopback address and checks what its
// callers see for good, oversized, redirected, refused and abandoned requests. Transfers run away
// from the test's thread; a finished one posts its reply to the queue, and the callback runs only
// when the test drains that queue. So tests first wait until the client is idle and then drain. A
// request handle must be kept until then, because dropping it cancels delivery.
class NetTest : public testing::Test {
protected:
    // Created before the client, which takes it in its constructor; in teardown the server goes
    // first, then the client, then the queue.
    std::shared_ptr<CompletionQueue> queue = std::make_shared<CompletionQueue>();
    std::shared_ptr<CurlHttp> http = std::make_shared<CurlHttp>(queue);
    LoopbackServer server;

    // Everything in flight has answered, and the answers have been handed out.
    void settle() {
        // The order matters: draining first would miss replies that arrive while waiting.
        ASSERT_TRUE(http->waitIdle());
        queue->drain();
    }

    HttpReply text(const std::string& url) {
        std::optional<HttpReply> got;
        // Named although never read: as a discarded temporary, the handle would cancel the request
        // before settle could deliver it.
        auto request = http->getText(url, [&](const HttpReply& r) { got = r; });
        settle();
        EXPECT_TRUE(got.has_value()) << url;
        return got.value_or(HttpReply{});
    }

    PictureReply picture(const std::string& url, plat::PictureLimits limits = {}) {
        std::optional<PictureReply> got;
        auto request = http->getPicture(
            url, [&](const PictureReply& r) { got = r; }, limits);
        settle();
        EXPECT_TRUE(got.has_value()) << url;
        return got.value_or(PictureReply{});
    }
};

TEST_F(NetTest, ProbeReportsOnceOnTheMainThread) {
    server.route("/up", 200, "fine");
    server.route("/missing", 404, "no");
    server.route("/big-page", 200, std::string(3 * Http::kMaxTextBytes, 'p'));  // reachable all the same
    LoopbackServer closed;
    const std::string closedUrl = closed.url("/");
    closed.stop();  // nothing listens there any more

    const std::pair<std::string, bool> cases[] = {
        {server.url("/up"), true},
        {server.url("/missing"), false},
        {server.url("/big-page"), true},
        {closedUrl, false},
        {"", false},
    };
    for (const auto& [address, reachable] : cases) {
        SCOPED_TRACE(address);
        int reports = 0;
        // Starts as the wrong answer, so a report that never comes cannot pass.
        bool answer = !reachable;
        Probe probe(
            address, [&](bool r) { ++reports, answer = r; }, http);
        ASSERT_TRUE(http->waitIdle());
        EXPECT_EQ(reports, 0);  // nothing until the main loop hands it out
        queue->drain();
        // The second drain would expose a report that was queued twice.
        queue->drain();
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(answer, reachable);
        EXPECT_TRUE(probe.reported());
    }
    EXPECT_EQ(server.requests().size(), 3u);  // the empty address sent nothing
}

TEST_F(NetTest, TextRepliesAreCappedAndOnlySuccessCounts) {
    const std::string atCap(Http::kMaxTextBytes, 'a');
    // One byte past the cap is the smallest body that must fail; /at-cap shows that the cap itself
    // is allowed.
    const std::string overCap(Http::kMaxTextBytes + 1, 'b');
    server.route("/at-cap", 200, atCap);
    server.route("/over-cap", 200, overCap);
    server.route("/over-cap-streamed", 200, overCap, false);
    server.route("/server-error", 500, "oops");
    server.route("/ads", 200, "x-qz-http://127.0.0.1/l?id=1-qz-http://127.0.0.1/p.png");

    auto ok = text(server.url("/at-cap"));
    EXPECT_TRUE(ok.ok);
    EXPECT_EQ(ok.body, atCap);
    EXPECT_EQ(text(server.url("/ads?s=1&o=2")).body, "x-qz-http://127.0.0.1/l?id=1-qz-http://127.0.0.1/p.png");

    // A failed reply carries a reason and no body: not the part read before the cap, nor the
    // "oops" of the 500.
    for (const char* path : {"/over-cap", "/over-cap-streamed", "/server-error"}) {
        SCOPED_TRACE(path);
        auto reply = text(server.url(path));
        EXPECT_FALSE(reply.ok);
        EXPECT_TRUE(reply.body.empty());
        EXPECT_FALSE(reply.error.empty());
    }
}

TEST_F(NetTest, RedirectsStayWithinHttpAndAreBounded) {
    // A chain /hop1 -> ... -> /hop6 -> /end.
    server.route("/end", 200, "arrived");
    // /hop6 leads to /end, so starting at /hop2 takes five redirects and starting at /hop1 takes
    // six.
    for (int i = 1; i <= 6; ++i)
        server.redirect("/hop" + std::to_string(i), i == 6 ? "/end" : "/hop" + std::to_string(i + 1));
    server.redirect("/to-file", "file:///etc/passwd");
    // Aimed at this server's own port, so that following the redirect would show up as one more
    // connection.
    server.redirect("/to-ftp", "ftp://127.0.0.1:" + std::to_string(server.port()) + "/x");
    server.redirect("/to-gopher", "gopher://127.0.0.1:" + std::to_string(server.port()) + "/x");

    EXPECT_EQ(text(server.url("/hop2")).body, "arrived");  // five redirects: followed
    EXPECT_FALSE(text(server.url("/hop1")).ok);            // six: refused
    const int before = server.connections();
    for (const char* path : {"/to-file", "/to-ftp", "/to-gopher"}) {
        SCOPED_TRACE(path);
        auto reply = text(server.url(path));
        EXPECT_FALSE(reply.ok);
        // The status of the redirect response stays in the reply although the request failed.
        EXPECT_EQ(reply.status, 302);
    }
    EXPECT_EQ(server.connections(), before + 3);  // the ftp and gopher targets were never contacted
}

// Every address is turned down before a connection is opened, hence status 0 rather than an HTTP
// code. The ftp address and the one without a scheme carry the real port, so an attempt to use
// them would be counted.
TEST_F(NetTest, AddressesOutsideHttpFailAtOnceWithoutTraffic) {
    const std::string port = std::to_string(server.port());
    for (const std::string& address :
         std::vector<std::string>{"", std::string("   "), "file:///etc/passwd", "ftp://127.0.0.1:" + port + "/",
                                  "javascript:alert(1)", "-x", "http://", "127.0.0.1:" + port + "/plain"}) {
        SCOPED_TRACE(address);
        auto reply = text(address);
        EXPECT_FALSE(reply.ok);
        EXPECT_EQ(reply.status, 0);
        EXPECT_NE(reply.error.find("refused"), std::string::npos);
    }
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(NetTest, ARefusedConnectionIsTracedWithTheHopThatWasRefused) {
    // The same machine under a name: a local address that only the number 127.0.0.1 is trusted for.
    const std::string named = "http://localhost:" + std::to_string(server.port());
    server.route("/end", 200, "arrived");
    server.redirect("/away", named + "/end");
    server.redirect("/twice", server.url("/away"));
    // Lets the client reach the loopback server by its number; the same server under the name
    // localhost stays refused.
    const plat::HttpReach fromLoopbackServer{true, "127.0.0.1"};
    // "localhost" may be tried as ::1 or as 127.0.0.1 first: the line names the address refused first.
    const std::string refused = "http: address refused (private or local host) at " + named + "/end [";
    const struct {
        std::string request;
        std::string after;  // what follows the refused address
    } cases[] = {
        {named + "/end", "]\n"},
        {server.url("/away"), "], on the way from " + server.url("/away") + "\n"},
        {server.url("/twice"), "], on the way from " + server.url("/twice") + "\n"},
    };
    // The trace names two ends: the address refused, which is /end in all three cases, and the
    // address first asked for. For /twice, the /away between them does not appear.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        std::optional<HttpReply> got;
        const testsupport::TraceLines lines;
        auto request = http->getText(
            c.request, [&](const HttpReply& r) { got = r; }, fromLoopbackServer);
        settle();
        const std::string traced = lines.text();
        ASSERT_TRUE(got.has_value());
        EXPECT_FALSE(got->ok);
        EXPECT_EQ(got->error, "address refused (private or local host)");
        ASSERT_EQ(traced.rfind(refused, 0), 0u) << traced;
        // The refused text ends in '[', so this cuts out what stands between the brackets.
        const std::string address = traced.substr(refused.size(), traced.find(']') - refused.size());
        EXPECT_TRUE(address == "127.0.0.1" || address == "::1") << traced;
        // Comparing all that is left also proves that nothing else was traced.
        EXPECT_EQ(traced.substr(refused.size() + address.size()), c.after);
    }
    // The direct request leaves no entry, /away leaves one, and /twice leaves two.
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/away", "/twice", "/away"}));  // never "/end"
}

TEST_F(NetTest, PicturesAreCheckedBeforeDecoding) {
    server.route("/banner.png", 200, testsupport::pngBytes(320, 50));
    // Only headers, yet the declared size alone must be enough to refuse them: 50000 x 50000
    // pixels at four bytes each would take 10 GB.
    server.route("/huge.png", 200, testsupport::pngHeaderDeclaring(50000, 50000));
    server.route("/huge.jpg", 200, testsupport::jpegHeaderDeclaring(50000, 50000));
    server.route("/wide.png", 200, testsupport::pngBytes(300, 10));
    server.route("/picture.gif", 200, std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14));
    // A small picture made heavy by 1 MiB of padding, so its 8 x 8 pixels are not the reason it
    // fails.
    server.route("/heavy.png", 200, testsupport::pngBytes(8, 8) + std::string(1024 * 1024, '\0'));
    // The declared 4 x 4 is well within the limits, so this one fails on the data after the
    // header.
    server.route("/garbled.png", 200, testsupport::pngHeaderDeclaring(4, 4) + "garbage");

    auto banner = picture(server.url("/banner.png"));
    ASSERT_TRUE(banner.ok) << banner.error;
    EXPECT_EQ(banner.bitmap->width(), 320);
    EXPECT_EQ(banner.bitmap->height(), 50);
    EXPECT_EQ(banner.bitmap->pixel(10, 10), 0xff3366ccu);

    for (const char* path : {"/huge.png", "/huge.jpg"}) {
        SCOPED_TRACE(path);
        auto reply = picture(server.url(path));
        EXPECT_FALSE(reply.ok);
        EXPECT_EQ(reply.bitmap, nullptr);
        EXPECT_NE(reply.error.find("declares 50000 x 50000"), std::string::npos) << reply.error;
    }
    plat::PictureLimits narrow;
    narrow.maxWidth = 200;
    EXPECT_NE(picture(server.url("/wide.png"), narrow).error.find("declares 300 x 10"), std::string::npos);
    for (const char* path : {"/picture.gif", "/heavy.png", "/garbled.png", "/nowhere.png"}) {
        SCOPED_TRACE(path);
        auto reply = picture(server.url(path));
        EXPECT_FALSE(reply.ok);
        EXPECT_EQ(reply.bitmap, nullptr);
        EXPECT_FALSE(reply.error.empty());
    }
}

TEST(NetPictures, PicturesDecodeOffTheMainThreadAndTheirReplyComesOnIt) {
    LoopbackServer server;
    server.route("/banner.png", 200, testsupport::pngBytes(320, 50));
    const std::thread::id main = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<std::thread::id> decodedOn;
    auto queue = std::make_shared<CompletionQueue>();
    // The client takes its decoder as a function; this one notes the thread and passes the work on
    // to the usual decoder. Several decodes may run at once, hence the lock.
    auto http = std::make_shared<CurlHttp>(queue, [&](std::string_view bytes, const plat::PictureLimits& limits) {
        std::lock_guard<std::mutex> lock(mutex);
        decodedOn.push_back(std::this_thread::get_id());
        return plat::PictureDecoder::decode(bytes, limits);
    });
    std::vector<std::thread::id> deliveredOn;
    // Keeps all three handles alive; one dropped in the loop would cancel its request.
    std::vector<HttpRequest> requests;
    for (int i = 0; i < 3; ++i)
        requests.push_back(http->getPicture(server.url("/banner.png"), [&](const PictureReply& r) {
            EXPECT_TRUE(r.ok) << r.error;
            deliveredOn.push_back(std::this_thread::get_id());
        }));
    ASSERT_TRUE(http->waitIdle());  // the decoding is part of the request
    EXPECT_EQ(decodedOn.size(), 3u);
    // Callbacks run inside drain, on the thread that calls it, so deliveredOn needs no lock.
    queue->drain();
    ASSERT_EQ(deliveredOn.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NE(decodedOn[i], main);
        EXPECT_EQ(deliveredOn[i], main);
    }
}

TEST_F(NetTest, OwnerGoneBeforeTheReplyNeverReceivesIt) {
    LoopbackServer::Response held;
    held.body = "late";
    held.hold = true;
    server.route("/slow", held);
    server.route("/fast", 200, "quick");
    int delivered = 0;

    {  // gone while the server still holds the reply
        auto request = http->getText(server.url("/slow"), [&](const HttpReply&) { ++delivered; });
        // Makes sure the request is at the server before its handle goes, so the drop happens in
        // mid-flight.
        server.waitForRequests(1);
        EXPECT_TRUE(request.pending());
    }
    server.release();
    settle();

    {  // gone after the reply was queued for the main thread, before it was handed out
        auto request = http->getText(server.url("/fast"), [&](const HttpReply&) { ++delivered; });
        ASSERT_TRUE(http->waitIdle());
        // The reply is already waiting here, so the end of this block must silence one that has
        // been queued.
        EXPECT_FALSE(queue->empty());
    }
    queue->drain();

    {  // a probe whose owner left
        auto probe = std::make_unique<Probe>(
            server.url("/fast"), [&](bool) { ++delivered; }, http);
        ASSERT_TRUE(http->waitIdle());
        probe.reset();
    }
    queue->drain();
    {  // a probe stopped before its report
        Probe probe(
            server.url("/fast"), [&](bool) { ++delivered; }, http);
        probe.stop();
        settle();
        EXPECT_FALSE(probe.reported());
    }
    EXPECT_EQ(delivered, 0);

    // A client destroyed with a transfer in flight cancels it cleanly.
    server.route("/slow2", held);
    auto request = http->getText(server.url("/slow2"), [&](const HttpReply&) { ++delivered; });
    // The fixture's pointer is the last owner, since the probes above are gone; the handle in
    // request then outlives its client.
    http.reset();
    queue->drain();
    EXPECT_EQ(delivered, 0);
}

TEST_F(NetTest, ARequestWhoseQueueIsGoneIsDropped) {
    server.route("/fast", 200, "quick");
    int delivered = 0;
    auto request = http->getText(server.url("/fast"), [&](const HttpReply&) { ++delivered; });
    // The reply may still be on its way. With no queue left to take it, the client must drop it
    // and still become idle, and the fixture later destroys the client with the queue already
    // gone.
    queue.reset();  // the main loop went away
    ASSERT_TRUE(http->waitIdle());
    EXPECT_EQ(delivered, 0);
}

}  // namespace
