/*
 * Hands an address to launch only after LinkValidator accepts it, and keeps the shared opener,
 * which is created on first use unless one was installed.
 */
#include "platform/net/LinkOpener.h"

#include "platform/app/Statics.h"
#include "platform/app/Trace.h"
#include "platform/net/LinkValidator.h"
#include "platform/net/SystemLinkOpener.h"

namespace plat {

namespace {
std::shared_ptr<LinkOpener>& installed() {
    static std::shared_ptr<LinkOpener> opener;
    return opener;
}
[[maybe_unused]] const bool kEnrolled = Statics::enrolValue(installed());
}  // namespace

bool LinkOpener::open(const std::string& address) {
    std::string why;
    auto url = LinkValidator::check(address, &why);
    if (!url) {
        trace("link refused (" + why + ")");
        return false;
    }
    // Passes on the checked form, with surrounding blanks trimmed, not the caller's text.
    return launch(*url);
}

std::shared_ptr<LinkOpener> LinkOpener::shared() {
    auto& opener = installed();
    if (!opener) opener = std::make_shared<SystemLinkOpener>();
    return opener;
}

void LinkOpener::install(std::shared_ptr<LinkOpener> opener) { installed() = std::move(opener); }

}  // namespace plat
