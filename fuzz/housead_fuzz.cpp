// Any text as the house-advert server's reply and as a click-through reply: what the clip asks
// for, shows and opens. Input: the banner reply, a NUL byte, the click-through reply.
#include "AdClip.h"
#include "platform/app/Harness.h"
#include "platform/net/LinkValidator.h"
#include "support/FakeHttp.h"
#include "support/RecordingLinkOpener.h"

#include <SDL_image.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

plat::Harness* harness = nullptr;
const char* const kServer = "http://127.0.0.1:9";

// A banner of 40 x 20 whose left half is clear: taps there go through.
std::string bannerPicture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
    const SDL_Rect clear{0, 0, 20, 20};
    SDL_FillRect(s, &clear, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    std::string out(64 * 1024, '\0');
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    IMG_SavePNG_RW(s, rw, 0);
    out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

// Every request the clip makes has passed the address check and the reach of its requests.
void checkRequests(const plat::FakeHttp& http, std::size_t from) {
    for (std::size_t i = from; i < http.requests().size(); ++i) {
        const auto& r = http.requests()[i];
        if (!plat::LinkValidator::check(r.url) || !plat::Http::refusal(r.url, r.reach).empty()) std::abort();
        if (!r.reach.outside || r.reach.trustedHost != "127.0.0.1") std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    harness = new plat::Harness();
    IMG_Init(IMG_INIT_PNG);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string picture = bannerPicture();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto split = input.find('\0');
    const std::string reply = input.substr(0, split);
    const std::string clickReply = split == std::string::npos ? "" : input.substr(split + 1);

    auto http = std::make_shared<plat::FakeHttp>(harness->app().completions());
    auto opener = std::make_shared<plat::RecordingLinkOpener>();
    auto clip = std::make_shared<AdClip>(AdClip::Config{kServer, AdClip::kDefaultSiteId, AdClip::kDefaultDeviceId},
                                         http, opener);
    harness->overlay().addChild(clip);
    http->respondText(0, reply);
    harness->app().completions()->drain();  // refused addresses fail on the next turn
    checkRequests(*http, 0);
    if (http->requests().size() > 1) http->respondPicture(1, picture);
    const std::size_t before = http->requests().size();
    harness->tap(5, 5);  // clear: nothing is sent
    if (http->requests().size() != before) std::abort();
    harness->tap(30, 5);  // drawn
    harness->tap(30, 5);
    harness->app().completions()->drain();
    checkRequests(*http, before);
    for (std::size_t i = before; i < http->requests().size(); ++i) {
        const std::string& url = http->requests()[i].url;
        const auto marker = url.find("&givelink=1");
        if (marker == std::string::npos || url.find('#') < marker) std::abort();
        http->respondText(i, clickReply);
        harness->app().completions()->drain();
    }
    for (const std::string& opened : opener->opened())
        if (!plat::LinkValidator::check(opened)) std::abort();
    clip->removeFromParent(true);
    return 0;
}
