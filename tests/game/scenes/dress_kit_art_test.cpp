// The dress kit's atlas: pictures cut for another screen class never reach the kit's tests.
#include <gtest/gtest.h>

#include "AssetsManager.h"
#include "DressPlayKit.h"
#include "platform/display/Texture.h"
#include "utils/DeviceManager.h"

namespace {

// The real atlas read for a 1024 x 768 screen, with the floor picture cut for that class.
void cutFloorFor1024() {
    DeviceManager::overrideProfile({DeviceManager::usesXhdpi, {1024, 768}});
    AssetsManager::reset();
    AssetsManager::setMediaDir(LISSELLE_MEDIA_DIR);
    AssetsManager::initialiseAtlas();
    AssetsManager::loadImage("image3.png");
    ASSERT_EQ(AssetsManager::loadCount(), AssetsManager::kSheetCount);
    ASSERT_EQ(AssetsManager::getTexture("gamebg")->width(), 1024);
}

}  // namespace

TEST(DressKitArt, PicturesCutForAnotherClassAreCutAgain) {
    struct Case {
        const char* what;
        bool profileSetBack;  // the earlier test put the profile back to 800 x 480 but kept its cache
    };
    for (const Case& c : {Case{.what = "profile left at 1024 x 768", .profileSetBack = false},
                          Case{.what = "profile set back, cache kept", .profileSetBack = true}}) {
        SCOPED_TRACE(c.what);
        cutFloorFor1024();
        if (c.profileSetBack) DeviceManager::overrideProfile(DeviceManager::Profile{});
        ASSERT_TRUE(DressPlayKit::loadArt());
        EXPECT_EQ(DeviceManager::GameWidth(), 800);
        EXPECT_EQ(AssetsManager::getTexture("gamebg")->width(), 800);
    }
}
