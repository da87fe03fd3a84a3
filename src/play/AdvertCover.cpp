/*
 * Builds the whole cover in the constructor: the backdrop is added first and the loader after it,
 * and the loader is also handed to the shared juggler.
 */
#include "play/AdvertCover.h"

#include "AssetsManager.h"
#include "platform/app/App.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"

AdvertCover::AdvertCover(const std::string& backdrop) {
    addChild(std::make_shared<plat::Image>(AssetsManager::getTexture(backdrop)));
    auto loader = std::make_shared<plat::MovieClip>(AssetsManager::getTextures("loader", 4, 4), 12);
    // The position is given in design units and converted for the actual screen.
    loader->setX(static_cast<float>(AssetsManager::convertWidth(195)));
    loader->setY(static_cast<float>(AssetsManager::convertHeight(140)));
    loader->setAlpha(0.4f);
    loader->setScale(1.8f);
    addChild(loader);
    plat::juggler().add(loader);
}
