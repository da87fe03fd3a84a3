// The addresses and identifiers the game was built with (CMake cache settings; see README).
#pragma once
#include <string>

class BuildSettings {
public:
    // What the saved progress is bound to, and the name of the user data folder.
    static const std::string& appIdentity();
    // Empty addresses mean "unreachable at once", with no traffic.
    static const std::string& probeAddress();
    static const std::string& houseAdServer();
    // 32 and 16 lower-case hexadecimal digits; a setting of another form gives the default.
    static const std::string& siteId();
    static const std::string& deviceId();
    static const std::string& storeLink();
    static const std::string& socialLink();
    static const std::string& bannerUnitId();
    static const std::string& fullScreenUnitId();

    static constexpr const char* kDefaultSiteId = "5e9c0d7f3a21b8e6c4f0a9d2e7b1c3f8";
    static constexpr const char* kDefaultDeviceId = "9d1e6b0c7a3f5e28";

    // `value` when it is exactly `digits` lower-case hexadecimal digits, else `fallback`.
    static std::string hexOr(const std::string& value, std::size_t digits, const std::string& fallback);
};
