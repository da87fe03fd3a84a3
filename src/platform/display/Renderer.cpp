/*
 * Turns the painter calls made by display objects into SDL draw calls, either at once or through a
 * recorded list. drawTextureRegion() and fillQuad() drop what cannot be seen, then issue the call
 * or append a command, depending on recording_. A recorded frame runs beginRecording(), render(),
 * endRecording() and, if wanted, playRecording(), which replays the commands through the same
 * issue functions. Unrotated quads take SDL's rectangle calls and the rest are drawn as two
 * triangles.
 */
#include "platform/display/Renderer.h"

#include <SDL.h>

#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"

namespace plat {
namespace {

// Expects alpha from 0 to 1; 0.5 gives 127.5, which rounds to 128.
std::uint8_t alphaByte(float alpha) { return static_cast<std::uint8_t>(std::lround(alpha * 255.0f)); }

SDL_Color colorOf(std::uint32_t rgb, float alpha) {
    return {static_cast<Uint8>((rgb >> 16) & 0xff), static_cast<Uint8>((rgb >> 8) & 0xff),
            static_cast<Uint8>(rgb & 0xff), alphaByte(alpha)};
}

// The four corners of a w x h quad at the origin of `m`, as two triangles.
void corners(const Matrix& m, float w, float h, SDL_Vertex v[4], SDL_Color color) {
    // The order is top left, top right, bottom left, bottom right; the texture coordinates below
    // and quadIndices depend on it.
    const Point p[4] = {m.transform({0, 0}), m.transform({w, 0}), m.transform({0, h}), m.transform({w, h})};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{p[i].x, p[i].y}, color, uv[i]};
}

// Two triangles that share the diagonal from corner 1 to corner 2.
const int quadIndices[6] = {0, 1, 2, 1, 3, 2};

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl) : context_(std::make_shared<RenderContext>()) {
    static std::uint64_t nextId = 1;
    context_->sdl = sdl;
    // Ids only count up, so a renderer made at the address of an old one can still be told apart.
    context_->id = nextId++;
}

// Whoever still shares the context then finds null instead of a pointer to an SDL renderer that
// may be gone.
Renderer::~Renderer() { context_->sdl = nullptr; }

SDL_Renderer* Renderer::sdl() const { return context_->sdl; }

void Renderer::render(Stage& stage, bool clear) {
    if (clear) {
        // The clear is recorded too, so a change of stage colour alone makes the frame differ.
        if (recording_) {
            DrawCommand c;
            c.kind = DrawCommand::Kind::Clear;
            c.rgb = stage.color();
            recorded_.push_back(c);
        } else {
            this->clear(stage.color());
        }
    }
    if (stage.drawn() && !stage.disposed()) stage.render(*this, stage.transformationMatrix(), 1.0f);
}

void Renderer::clear(std::uint32_t c) {
    SDL_SetRenderDrawColor(sdl(), (c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff, 255);
    SDL_RenderClear(sdl());
}

void Renderer::beginRecording() {
    recorded_.clear();
    recording_ = true;
}

bool Renderer::endRecording() {
    recording_ = false;
    // Until a list has been played, or after forgetPlayed(), the frame counts as changed. The
    // recorded list is left as it is, so the caller can play it or drop it with the next
    // beginRecording().
    return !playedValid_ || recorded_ != played_;
}

void Renderer::playRecording() {
    // issue() goes straight to the drawing functions and never looks at recording_, so replaying
    // does not record again. Play a list only once: afterwards recorded_ is empty, and a second
    // call would draw nothing and remember an empty frame as the last one.
    for (const DrawCommand& command : recorded_) issue(command);
    // The textures of the list are only compared from now on, never used.
    std::swap(played_, recorded_);
    recorded_.clear();
    playedValid_ = true;
}

void Renderer::issue(const DrawCommand& c) {
    switch (c.kind) {
    case DrawCommand::Kind::Clear: clear(c.rgb); break;
    case DrawCommand::Kind::Texture: issueTexture(*c.texture, c.sx, c.sy, c.sw, c.sh, c.world, c.alpha, c.rgb); break;
    case DrawCommand::Kind::Fill: issueFill(c.width, c.height, c.world, c.alpha, c.rgb); break;
    }
}

void Renderer::renderObject(DisplayObject& object, const Matrix& base, float alpha) {
    if (!object.drawn() || object.disposed()) return;
    // The object's own matrix is the inner one: its points go into its parent's space first, then
    // through base.
    object.render(*this, Matrix::concat(object.transformationMatrix(), base), alpha);
}

// No texture is touched here; the new generation reaches them with the context that issueTexture()
// passes on.
void Renderer::resetTextures() { ++context_->generation; }

void Renderer::drawTexture(Texture& texture, const Matrix& world, float alpha, std::uint32_t tint) {
    drawTextureRegion(texture, 0, 0, texture.width(), texture.height(), world, alpha, tint);
}

void Renderer::drawTextureRegion(Texture& texture, int sx, int sy, int sw, int sh, const Matrix& m, float alpha,
                                 std::uint32_t tint) {
    // Tested before recording, so changes to an invisible image do not make a frame count as
    // changed.
    if (texture.isEmpty() || alpha <= 0 || sw <= 0 || sh <= 0) return;
    if (!recording_) {
        issueTexture(texture, sx, sy, sw, sh, m, alpha, tint);
        return;
    }
    DrawCommand c;
    c.kind = DrawCommand::Kind::Texture;
    // Smoothing and serial play no part in issue(); they are kept as part of what the command
    // records about the texture.
    c.smoothing = texture.smoothing();
    // Only the address is kept, so the texture must live until the list is played.
    c.texture = &texture;
    c.textureSerial = texture.serial();
    c.sx = sx;
    c.sy = sy;
    c.sw = sw;
    c.sh = sh;
    c.world = m;
    c.alpha = alpha;
    c.rgb = tint;
    recorded_.push_back(c);
}

void Renderer::issueTexture(Texture& texture, int sx, int sy, int sw, int sh, const Matrix& m, float alpha,
                            std::uint32_t tint) {
    SDL_Texture* gpu = texture.sdlTexture(context_);
    if (!gpu) return;
    // Counted only once there is a texture to draw, and for recorded commands only when they are
    // played.
    ++drawCount_;
    if (m.axisAligned()) {
        texture.applyModulation(gpu, tint, alphaByte(alpha));
        // Straight (possibly mirrored) copy: the fast path for unrotated images.
        const SDL_Rect src{sx, sy, sw, sh};
        const float w = m.a * sw, h = m.d * sh;
        // SDL wants a positive size, so a mirrored quad is moved to its left or top edge and
        // flipped instead. With m.a = -2, sw = 10 and m.tx = 50, w is -20 and the target runs from
        // x = 30 to 50.
        const SDL_FRect dst{w < 0 ? m.tx + w : m.tx, h < 0 ? m.ty + h : m.ty, std::fabs(w), std::fabs(h)};
        const int flip = (w < 0 ? SDL_FLIP_HORIZONTAL : 0) | (h < 0 ? SDL_FLIP_VERTICAL : 0);
        if (flip == 0)
            SDL_RenderCopyF(sdl(), gpu, &src, &dst);
        else
            SDL_RenderCopyExF(sdl(), gpu, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // Triangles take tint and alpha from their corners, not from the texture.
    texture.applyModulation(gpu, 0xffffff, 255);
    SDL_Vertex v[4];
    corners(m, static_cast<float>(sw), static_cast<float>(sh), v, colorOf(tint, alpha));
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    for (SDL_Vertex& vert : v) {
        // Maps the quad's 0..1 coordinates onto the region: in a texture 100 wide, sx = 20 and sw
        // = 40 give 0.2 to 0.6.
        vert.tex_coord.x = (sx + vert.tex_coord.x * sw) / tw;
        vert.tex_coord.y = (sy + vert.tex_coord.y * sh) / th;
    }
    SDL_RenderGeometry(sdl(), gpu, v, 4, quadIndices, 6);
}

void Renderer::fillQuad(float width, float height, const Matrix& m, float alpha, std::uint32_t rgb) {
    // Mirroring comes from the matrix alone; a negative size draws nothing.
    if (alpha <= 0 || width <= 0 || height <= 0) return;
    if (!recording_) {
        issueFill(width, height, m, alpha, rgb);
        return;
    }
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.width = width;
    c.height = height;
    c.world = m;
    c.alpha = alpha;
    c.rgb = rgb;
    recorded_.push_back(c);
}

void Renderer::issueFill(float width, float height, const Matrix& m, float alpha, std::uint32_t rgb) {
    const SDL_Color c = colorOf(rgb, alpha);
    ++drawCount_;
    // SDL's default draw blend mode ignores alpha, so without this a translucent fill would come
    // out solid.
    SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_BLEND);
    if (m.axisAligned()) {
        const float w = m.a * width, h = m.d * height;
        // Same edge shift as for textures, but a plain colour needs no flip.
        const SDL_FRect dst{w < 0 ? m.tx + w : m.tx, h < 0 ? m.ty + h : m.ty, std::fabs(w), std::fabs(h)};
        SDL_SetRenderDrawColor(sdl(), c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(sdl(), &dst);
        return;
    }
    SDL_Vertex v[4];
    corners(m, width, height, v, c);
    SDL_RenderGeometry(sdl(), nullptr, v, 4, quadIndices, 6);
}

}  // namespace plat
