// A filled rectangle of one colour.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/DisplayObject.h"

namespace plat {

// Holds only a size and a 24-bit RGB colour; opacity comes from the display object's alpha,
// multiplied by the parent's while drawing. Nothing is cached, so a new size or colour shows at
// the next render.
class Quad : public DisplayObject {
public:
    Quad(float width, float height, std::uint32_t color = 0xffffff);

    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb; }
    // The unscaled size.
    void setSize(float width, float height);

    Rect bounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Renderer& renderer, const Matrix& world, float parentAlpha) override;

private:
    float w_;
    float h_;
    std::uint32_t color_;
};

using QuadPtr = std::shared_ptr<Quad>;

}  // namespace plat
