/*
 * Gives a solid rectangle its measuring, hit testing and drawing, all based on the same local
 * rectangle from 0, 0 to the unscaled size, so a change through setSize affects the three
 * together.
 */
#include "platform/display/Quad.h"

#include "platform/display/Renderer.h"

namespace plat {

Quad::Quad(float width, float height, std::uint32_t color) : w_(width), h_(height), color_(color) {}

void Quad::setSize(float width, float height) {
    w_ = width;
    h_ = height;
}

Rect Quad::bounds(const DisplayObject* targetSpace) const { return boundsOfLocalRect({0, 0, w_, h_}, targetSpace); }

DisplayObject* Quad::hitTest(Point local) { return hitTestLocalRect({0, 0, w_, h_}, local); }

void Quad::render(Renderer& renderer, const Matrix& world, float parentAlpha) {
    renderer.fillQuad(w_, h_, world, parentAlpha * alpha(), color_);
}

}  // namespace plat
