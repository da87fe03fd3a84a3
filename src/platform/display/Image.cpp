/*
 * Draws a texture over a frame whose size is stored apart from the texture, so swapping textures
 * does not change the layout. Bounds and hit tests use that frame, and render scales the texture
 * to fill it.
 */
#include "platform/display/Image.h"

#include "platform/display/Renderer.h"

namespace plat {

Image::Image(TexturePtr texture) : texture_(std::move(texture)) { readjustSize(); }

void Image::setTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    if (frameW_ == 0 && frameH_ == 0) readjustSize();
}

void Image::readjustSize() {
    frameW_ = texture_ ? static_cast<float>(texture_->width()) : 0.0f;
    frameH_ = texture_ ? static_cast<float>(texture_->height()) : 0.0f;
}

Rect Image::bounds(const DisplayObject* targetSpace) const {
    return boundsOfLocalRect({0, 0, frameW_, frameH_}, targetSpace);
}

DisplayObject* Image::hitTest(Point local) { return hitTestLocalRect({0, 0, frameW_, frameH_}, local); }

void Image::render(Renderer& renderer, const Matrix& world, float parentAlpha) {
    // Also the state after dispose(), which drops the texture but leaves the frame size.
    if (!texture_) return;
    if (frameW_ == texture_->width() && frameH_ == texture_->height()) {
        renderer.drawTexture(*texture_, world, parentAlpha * alpha(), color_);
        return;
    }
    // A texture of another size than the frame is stretched over the frame.
    const Matrix fit{frameW_ / texture_->width(), 0, 0, frameH_ / texture_->height(), 0, 0};
    // The fit runs before the world transform: a 100 wide texture in a 50 wide frame is first
    // scaled by 0.5.
    renderer.drawTexture(*texture_, Matrix::concat(fit, world), parentAlpha * alpha(), color_);
}

void Image::dispose() {
    texture_.reset();
    DisplayObject::dispose();
}

}  // namespace plat
