#include "FloorTestKit.h"

#include "AssetsManager.h"
#include "scenes/GameScene.h"
#include "utils/DeviceManager.h"
#include "utils/GameVars.h"

FloorTestKit::FloorTestKit(ScreenClass screen) : screen_(screen)
{
    DeviceManager::Profile profile;
    profile.dpi = screen.dpi;
    profile.size = {screen.width, screen.height};
    DeviceManager::overrideProfile(profile);
    GameVars::resetToLaunch();
    GameScene::Paused = true;
    harness_ = std::make_unique<plat::Harness>(screen.width, screen.height, 7);
    AssetsManager::reset();
    AssetsManager::setMediaDir(LISSELLE_MEDIA_DIR);
    AssetsManager::initialiseAtlas();
    AssetsManager::loadImage("image3.png");
    for (int turn = 0; turn < 100 && AssetsManager::loadCount() < AssetsManager::kSheetCount; ++turn)
        harness_->stepFrames(1);
    atlasLoaded_ = AssetsManager::loadCount() == AssetsManager::kSheetCount;
}

FloorTestKit::~FloorTestKit()
{
    harness_->stage().removeChildren(true);
    AssetsManager::reset();
    GameVars::resetToLaunch();
}
