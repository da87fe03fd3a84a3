/*
 * Turns build-time macros into strings that live as long as the program. Each macro has a default
 * for builds that do not define it, and each accessor copies its macro into a local static on the
 * first call, so the returned reference stays valid. Only the two hexadecimal identifiers are
 * checked on the way.
 */
#include "utils/BuildSettings.h"

#include <algorithm>

#ifndef LISSELLE_APP_IDENTITY
#define LISSELLE_APP_IDENTITY "lisselle.game"
#endif
#ifndef LISSELLE_PROBE_ADDRESS
#define LISSELLE_PROBE_ADDRESS ""
#endif
#ifndef LISSELLE_HOUSE_AD_SERVER
#define LISSELLE_HOUSE_AD_SERVER ""
#endif
#ifndef LISSELLE_SITE_ID
#define LISSELLE_SITE_ID "5e9c0d7f3a21b8e6c4f0a9d2e7b1c3f8"
#endif
#ifndef LISSELLE_DEVICE_ID
#define LISSELLE_DEVICE_ID "9d1e6b0c7a3f5e28"
#endif
#ifndef LISSELLE_STORE_LINK
#define LISSELLE_STORE_LINK ""
#endif
#ifndef LISSELLE_SOCIAL_LINK
#define LISSELLE_SOCIAL_LINK ""
#endif
#ifndef LISSELLE_BANNER_UNIT_ID
#define LISSELLE_BANNER_UNIT_ID "lisselle-banner"
#endif
#ifndef LISSELLE_FULLSCREEN_UNIT_ID
#define LISSELLE_FULLSCREEN_UNIT_ID "lisselle-fullscreen"
#endif

// With digits at 16, a value of 15 characters gives the fallback, and so does one of 16 with a
// capital A in it. The fallback itself is returned unchecked.
std::string BuildSettings::hexOr(const std::string& value, std::size_t digits, const std::string& fallback) {
    const bool ok = value.size() == digits && std::all_of(value.begin(), value.end(), [](char c) {
                        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                    });
    return ok ? value : fallback;
}

const std::string& BuildSettings::appIdentity() {
    static const std::string v = LISSELLE_APP_IDENTITY;
    return v;
}
const std::string& BuildSettings::probeAddress() {
    static const std::string v = LISSELLE_PROBE_ADDRESS;
    return v;
}
const std::string& BuildSettings::houseAdServer() {
    static const std::string v = LISSELLE_HOUSE_AD_SERVER;
    return v;
}
const std::string& BuildSettings::siteId() {
    // The fallback constant repeats the default of the macro above; keep the two equal, so that a
    // malformed setting acts like an unset one.
    static const std::string v = hexOr(LISSELLE_SITE_ID, 32, kDefaultSiteId);
    return v;
}
const std::string& BuildSettings::deviceId() {
    static const std::string v = hexOr(LISSELLE_DEVICE_ID, 16, kDefaultDeviceId);
    return v;
}
const std::string& BuildSettings::storeLink() {
    static const std::string v = LISSELLE_STORE_LINK;
    return v;
}
const std::string& BuildSettings::socialLink() {
    static const std::string v = LISSELLE_SOCIAL_LINK;
    return v;
}
const std::string& BuildSettings::bannerUnitId() {
    static const std::string v = LISSELLE_BANNER_UNIT_ID;
    return v;
}
const std::string& BuildSettings::fullScreenUnitId() {
    static const std::string v = LISSELLE_FULLSCREEN_UNIT_ID;
    return v;
}
