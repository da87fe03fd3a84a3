// Opening links: only absolute http(s) addresses with a host reach the opener.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/net/LinkOpener.h"
#include "platform/net/LinkValidator.h"
#include "support/RecordingLinkOpener.h"

namespace {

using plat::LinkValidator;

struct LinkCase {
    std::string address;
    const char* opened;  // what reaches the opener, nullptr when refused
};

TEST(LinkOpener, OnlyCheckedAddressesAreOpened) {
    const LinkCase cases[] = {
        {"https://play.example.com/store/apps/developer?id=Maker",
         "https://play.example.com/store/apps/developer?id=Maker"},
        {"http://127.0.0.1:8080/click?id=1&givelink=1", "http://127.0.0.1:8080/click?id=1&givelink=1"},
        {"  https://a.example/x \n", "https://a.example/x"},
        {"HTTPS://A.EXAMPLE/", "HTTPS://A.EXAMPLE/"},
        {"https://[::1]:443/", "https://[::1]:443/"},
        {"https://a.example#frag", "https://a.example#frag"},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"data:text/html,<b>x</b>", nullptr},
        {"fb://profile/1234", nullptr},
        {"ftp://a.example/x", nullptr},
        {"-x", nullptr},
        {"--option=https://a.example/", nullptr},
        {"https://a.example/\x01x", nullptr},
        {"https://a.example/\nx", nullptr},
        {"https://a.example/\x7f", nullptr},
        {"https://a.example/caf\xc3\xa9", nullptr},
        {"https://a.example/a b", nullptr},
        {"https:///no-host", nullptr},
        {"https://", nullptr},
        {"https://user:pw@a.example/", nullptr},
        {"https://a.example:0/", nullptr},
        {"https://a.example:99999/", nullptr},
        {"https://a.example:/", nullptr},
        {"https://-bad.example/", nullptr},
        {"https://a.example\\@b.example/", nullptr},
        {"a.example/no-scheme", nullptr},
        {"", nullptr},
        {"   ", nullptr},
        {"https://a.example/" + std::string(2048 - 18, 'p'), "https://a.example/"},  // exactly 2048: fine
        {"https://a.example/" + std::string(2048 - 17, 'p'), nullptr},               // 2049: too long
    };
    auto recorder = std::make_shared<plat::RecordingLinkOpener>();
    plat::LinkOpener::install(recorder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.substr(0, 80));
        recorder->clear();
        std::string why;
        const auto checked = LinkValidator::check(c.address, &why);
        const bool opened = plat::LinkOpener::shared()->open(c.address);
        EXPECT_EQ(opened, c.opened != nullptr);
        EXPECT_EQ(checked.has_value(), c.opened != nullptr);
        if (c.opened) {
            ASSERT_EQ(recorder->opened().size(), 1u);
            EXPECT_EQ(recorder->opened()[0].substr(0, std::string(c.opened).size()), c.opened);
        } else {
            EXPECT_TRUE(recorder->opened().empty());
            EXPECT_FALSE(why.empty());
        }
    }
    plat::LinkOpener::install(nullptr);
}

}  // namespace
