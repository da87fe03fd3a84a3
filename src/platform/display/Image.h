// A display object showing a texture, optionally tinted.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace plat {

class Image : public DisplayObject {
public:
    // A null texture is allowed: the image is then empty (size 0, draws nothing).
    explicit Image(TexturePtr texture);

    const TexturePtr& texture() const { return texture_; }
    // Keeps the current frame size (call readjustSize() to take the new texture's size),
    // except for an image that had no size yet.
    void setTexture(TexturePtr texture);
    void readjustSize();
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb; }
    // The unscaled size.
    float frameWidth() const { return frameW_; }
    float frameHeight() const { return frameH_; }

    Rect bounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Renderer& renderer, const Matrix& world, float parentAlpha) override;
    void dispose() override;

private:
    TexturePtr texture_;
    float frameW_ = 0;
    float frameH_ = 0;
    std::uint32_t color_ = 0xffffff;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace plat
