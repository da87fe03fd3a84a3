// Opening links: only absolute http(s) addresses with a host reach the opener.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/net/LinkOpener.h"
#include "platform/net/LinkValidator.h"
#include "support/RecordingLinkOpener.h"

namespace {

using plat::LinkValidator;

// One row states both sides of the contract: with opened set, check and open must both accept the
// address; with it null, both must refuse and nothing may reach the recorder.
struct LinkCase {
    std::string address;
    const char* opened = nullptr;  // what reaches the opener, nullptr when refused
};

TEST(LinkOpener, OnlyCheckedAddressesAreOpened) {
    const LinkCase cases[] = {
        {.address = "https://play.example.com/store/apps/developer?id=Maker",
         .opened = "https://play.example.com/store/apps/developer?id=Maker"},
        {.address = "http://127.0.0.1:8080/click?id=1&givelink=1",
         .opened = "http://127.0.0.1:8080/click?id=1&givelink=1"},
        {.address = "  https://a.example/x \n", .opened = "https://a.example/x"},
        {.address = "HTTPS://A.EXAMPLE/", .opened = "HTTPS://A.EXAMPLE/"},
        {.address = "https://[::1]:443/", .opened = "https://[::1]:443/"},
        {.address = "https://a.example#frag", .opened = "https://a.example#frag"},
        {.address = "file:///etc/passwd"},
        {.address = "javascript:alert(1)"},
        {.address = "data:text/html,<b>x</b>"},
        {.address = "fb://profile/1234"},
        {.address = "ftp://a.example/x"},
        {.address = "-x"},
        {.address = "--option=https://a.example/"},
        {.address = "https://a.example/\x01x"},
        {.address = "https://a.example/\nx"},
        {.address = "https://a.example/\x7f"},
        {.address = "https://a.example/caf\xc3\xa9"},
        {.address = "https://a.example/a b"},
        {.address = "https:///no-host"},
        {.address = "https://"},
        {.address = "https://user:pw@a.example/"},
        {.address = "https://a.example:0/"},
        {.address = "https://a.example:99999/"},
        {.address = "https://a.example:/"},
        {.address = "https://-bad.example/"},
        {.address = "https://a.example\\@b.example/"},
        {.address = "a.example/no-scheme"},
        {.address = ""},
        {.address = "   "},
        {.address = "https://a.example/" + std::string(2048 - 18, 'p'),
         .opened = "https://a.example/"},                                 // exactly 2048: fine
        {.address = "https://a.example/" + std::string(2048 - 17, 'p')},  // 2049: too long
    };
    auto recorder = std::make_shared<plat::RecordingLinkOpener>();
    plat::LinkOpener::install(recorder);
    for (const auto& c : cases) {
        // Cut to 80 characters so that a failure in a 2048-character row stays readable.
        SCOPED_TRACE(c.address.substr(0, 80));
        // One recorder serves all rows, so what an earlier row opened must be gone before this row
        // is counted.
        recorder->clear();
        std::string why;
        const auto checked = LinkValidator::check(c.address, &why);
        const bool opened = plat::LinkOpener::shared()->open(c.address);
        EXPECT_EQ(opened, c.opened != nullptr);
        EXPECT_EQ(checked.has_value(), c.opened != nullptr);
        if (c.opened) {
            // ASSERT, because the next line reads element 0 and must not run on an empty list.
            ASSERT_EQ(recorder->opened().size(), 1u);
            // Compares just the beginning, which lets the 2048-character row name 18 characters
            // instead of all of them.
            EXPECT_EQ(recorder->opened()[0].substr(0, std::string(c.opened).size()), c.opened);
        } else {
            EXPECT_TRUE(recorder->opened().empty());
            EXPECT_FALSE(why.empty());
        }
    }
    // The opener is shared beyond this test, so the recorder is taken out to keep later opens from
    // landing in it.
    plat::LinkOpener::install(nullptr);
}

}  // namespace
