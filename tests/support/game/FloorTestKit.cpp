#include "FloorTestKit.h"

#include "AssetsManager.h"
#include "platform/display/Texture.h"
#include "scenes/GameScene.h"
#include "utils/DeviceManager.h"
#include "utils/GameVars.h"

FloorTestKit::FloorTestKit(ScreenClass screen) : screen_(screen) {
    DeviceManager::Profile profile;
    profile.dpi = screen.dpi;
    profile.size = {screen.width, screen.height};
    DeviceManager::overrideProfile(profile);
    GameVars::resetToLaunch();
    // Without a running app the sheets load at once, so the atlas is read before the app starts.
    // The sheets stay loaded from one test to the next while the pictures are cut for this class
    // (the full-screen floor picture is as wide as the screen).
    // The class the cached pictures were cut for (a picture first asked for now would be cut
    // for the new class, so no cached picture tells).
    static ScreenClass cutFor{};
    const bool current = AssetsManager::loadCount() == AssetsManager::kSheetCount &&
                         AssetsManager::mediaDir() == LISSELLE_MEDIA_DIR && cutFor.dpi == screen.dpi &&
                         cutFor.width == screen.width && cutFor.height == screen.height &&
                         AssetsManager::getTexture("gamebg")->width() == screen.width;
    cutFor = screen;
    if (!current) {
        AssetsManager::reset();
        AssetsManager::setMediaDir(LISSELLE_MEDIA_DIR);
        AssetsManager::initialiseAtlas();
        AssetsManager::loadImage("image3.png");
    }
    atlasLoaded_ = AssetsManager::loadCount() == AssetsManager::kSheetCount;
    harness_ = std::make_unique<plat::Harness>(screen.width, screen.height, 7);
}

FloorTestKit::~FloorTestKit() {
    harness_->stage().removeChildren(true);
    GameVars::resetToLaunch();
}
