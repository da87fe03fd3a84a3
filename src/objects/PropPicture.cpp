/*
 * Puts a still image or an animated clip into a sprite the caller supplies; only the clip is
 * handed back for later control.
 */
#include "objects/PropPicture.h"

#include "AssetsManager.h"
#include "platform/app/App.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"

void PropPicture::addStill(plat::Sprite& into, const std::string& picture) {
    into.addChild(std::make_shared<plat::Image>(AssetsManager::getTexture(picture)));
}

std::shared_ptr<plat::MovieClip> PropPicture::addClip(plat::Sprite& into, const std::string& prefix, int frames,
                                                      int digits, float fps, bool once, bool stopped) {
    auto clip = std::make_shared<plat::MovieClip>(AssetsManager::getTextures(prefix, frames, digits), fps);
    clip->setLoop(!once);
    into.addChild(clip);
    // Being a child only gets the clip drawn; the juggler is what advances its frames.
    plat::juggler().add(clip);
    // Even a stopped clip stays registered with the juggler.
    if (stopped) clip->stop();
    return clip;
}
