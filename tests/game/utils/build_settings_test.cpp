// The build's default settings never point anywhere but nowhere, and identifiers keep their form.
#include <gtest/gtest.h>

#include "utils/BuildSettings.h"

namespace {

TEST(BuildSettings, DefaultAddressesAreEmptyAndIdentifiersWellFormed) {
    // A default build sends nothing anywhere.
    EXPECT_EQ(BuildSettings::probeAddress(), "");
    EXPECT_EQ(BuildSettings::houseAdServer(), "");
    EXPECT_EQ(BuildSettings::storeLink(), "");
    EXPECT_EQ(BuildSettings::socialLink(), "");
    EXPECT_EQ(BuildSettings::siteId(), "5e9c0d7f3a21b8e6c4f0a9d2e7b1c3f8");
    EXPECT_EQ(BuildSettings::deviceId(), "9d1e6b0c7a3f5e28");
    EXPECT_FALSE(BuildSettings::bannerUnitId().empty());
    EXPECT_FALSE(BuildSettings::fullScreenUnitId().empty());
    EXPECT_FALSE(BuildSettings::appIdentity().empty());
}

TEST(BuildSettings, IdentifiersOfAnotherFormFallBack) {
    const std::string fallback = "0123456789abcdef";
    const std::pair<std::string, std::string> cases[] = {
        {"fedcba9876543210", "fedcba9876543210"},
        {"FEDCBA9876543210", fallback},   // upper case
        {"fedcba987654321", fallback},    // too short
        {"fedcba98765432100", fallback},  // too long
        {"fedcba98&s=evil0", fallback},   // would change the query
        {"", fallback},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(BuildSettings::hexOr(value, 16, fallback), expected) << value;
}

}  // namespace
