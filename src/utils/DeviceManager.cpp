/*
 * Sorts the device into a screen class and keeps the result with the platform name in one lazily
 * filled state. The public getters go through current(), which computes that state on the first
 * call and reuses it afterwards. classify() and the functions below it depend only on their
 * arguments, so they can be called for devices other than this one.
 */
#include "utils/DeviceManager.h"

#include "platform/app/Statics.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace {

bool has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// `dpi` indexes the table and must be one of the uses... constants, 1 to 5; entry 0 only fills the
// gap. usesXdpi (4) gives 960 x 640.
DeviceManager::Profile make(int dpi) {
    static constexpr std::array<DeviceManager::Details, 6> sizes = {
        {{0, 0}, {320, 240}, {480, 320}, {800, 480}, {960, 640}, {1024, 768}}};
    return {dpi, sizes[static_cast<std::size_t>(dpi)]};
}

// The last blank-separated word that is not empty: the device model on iOS.
std::string_view lastWord(std::string_view text) {
    // Trailing blanks are cut first, so "iOS iPhone3,1 " gives "iPhone3,1" and not an empty word.
    // A text of blanks alone gives an empty view.
    const auto end = text.find_last_not_of(' ');
    if (end == std::string_view::npos) return {};
    const auto cut = text.substr(0, end + 1);
    const auto start = cut.find_last_of(' ');
    return start == std::string_view::npos ? cut : cut.substr(start + 1);
}

struct Computed {
    std::string manufacturer;
    DeviceManager::Profile profile;
};

// A function-local static is built on first use, so it is ready when kEnrolled asks for it during
// static initialization.
std::optional<Computed>& state() {
    static std::optional<Computed> s;
    return s;
}
[[maybe_unused]] const bool kEnrolled = plat::Statics::enrolValue(state());

// The longer side of the current display mode; 0 when no video is up (only phones need it).
int screenLongerSide(int& w, int& h) {
    SDL_DisplayMode mode{};
    // SDL returns 0 on success. Otherwise `w` and `h` keep the caller's values.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentDisplayMode(0, &mode) == 0) {
        w = mode.w;
        h = mode.h;
    }
    return std::max(w, h);
}

}  // namespace

DeviceManager::Profile DeviceManager::getAndroidDeviceDetails(int L) {
    struct Row {
        int maxSide;
        int dpi;
    };
    static constexpr std::array<Row, 4> rows = {{{320, usesLdpi}, {480, usesMdpi}, {854, usesHdpi}, {1024, usesXdpi}}};
    // The rows must stay in ascending order, as the first match wins: 800 falls in the 854 row and
    // gives usesHdpi, while 1280 passes them all.
    for (const auto& r : rows)
        if (L <= r.maxSide) return make(r.dpi);
    return make(usesXhdpi);
}

DeviceManager::Profile DeviceManager::getIOSDeviceDetails(std::string_view osText, int L) {
    const auto model = lastWord(osText);
    if (has(model, "iPad")) return make(usesXhdpi);
    if (has(model, "iPhone") || has(model, "iPod")) return make(L <= 480 ? usesMdpi : usesXdpi);
    // A model without a comma is sorted by size alone: 960 gives usesXdpi, 961 usesXhdpi. One with
    // a comma but no known name gets the defaults.
    if (!has(model, ",")) return make(L <= 480 ? usesMdpi : L <= 960 ? usesXdpi : usesXhdpi);
    return loadIOSDefaults();
}

DeviceManager::Profile DeviceManager::loadIOSDefaults() { return make(usesMdpi); }

DeviceManager::Profile DeviceManager::loadDesktopDefaults() { return make(usesHdpi); }

DeviceManager::Profile DeviceManager::classify(std::string_view maker, std::string_view osText, int w, int h) {
    const int L = std::max(w, h);
    if (has(maker, "Android")) return getAndroidDeviceDetails(L);
    if (has(maker, "iOS")) return getIOSDeviceDetails(osText, L);
    return loadDesktopDefaults();
}

const DeviceManager::Profile& DeviceManager::current() {
    auto& s = state();
    if (!s) {
        Computed c;
        c.manufacturer = SDL_GetPlatform();
        int w = 0, h = 0;
        const bool phone = has(c.manufacturer, "Android") || has(c.manufacturer, "iOS");
        if (phone) screenLongerSide(w, h);
        // The platform name serves as the system text too. For "iOS" the last word holds neither a
        // model name nor a comma, so the longer side decides.
        c.profile = classify(c.manufacturer, c.manufacturer, w, h);
        s = std::move(c);
    }
    return s->profile;
}

int DeviceManager::usesDpi() { return current().dpi; }
DeviceManager::Details DeviceManager::DeviceDetails() { return current().size; }
int DeviceManager::GameWidth() { return current().size.width; }
int DeviceManager::GameHeight() { return current().size.height; }

std::string_view DeviceManager::manufacturer() {
    // Fills the state before it is dereferenced. The returned view points into that stored string.
    current();
    return state()->manufacturer;
}

void DeviceManager::overrideProfile(const Profile& p) {
    // Computing first keeps the manufacturer text filled in; later calls find the state present
    // and do not overwrite the override.
    current();
    state()->profile = p;
}
