// Draws display trees with an SDL renderer: textured quads, filled quads, alpha and tint.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/DrawList.h"
#include "platform/display/Matrix.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace plat {

class DisplayObject;
class Stage;
class Texture;
struct RenderContext;

class Renderer {
public:
    // Does not own `sdl`; destroy this Renderer (and stop drawing) before the SDL renderer goes.
    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const;
    // Clears with the stage colour (when `clear`) and draws the tree in stage pixels; no present.
    void render(Stage& stage, bool clear = true);
    // Draws `object` and its subtree with `base` as the space above it.
    void renderObject(DisplayObject& object, const Matrix& base = {}, float alpha = 1);
    // After a device or render-target reset: every texture is remade from its pixels.
    void resetTextures();

    // Recording: between beginRecording() and endRecording() the calls below (and render's clear)
    // are kept as a list instead of drawn. endRecording() tells whether the list differs from the
    // last one played; playRecording() draws it and keeps it as the one on screen.
    void beginRecording();
    bool endRecording();
    void playRecording();
    // The next recorded frame counts as changed (the screen lost what was drawn).
    void forgetPlayed() { playedValid_ = false; }
    bool recording() const { return recording_; }

    // Painter calls used by the objects' render().
    void drawTexture(Texture& texture, const Matrix& world, float alpha, std::uint32_t tint = 0xffffff);
    // Draws the part (sx, sy, sw, sh) of `texture` as a sw x sh quad at the origin of `world`.
    void drawTextureRegion(Texture& texture, int sx, int sy, int sw, int sh, const Matrix& world, float alpha,
                           std::uint32_t tint = 0xffffff);
    void fillQuad(float width, float height, const Matrix& world, float alpha, std::uint32_t rgb);

    // The number of draw calls issued since the renderer was made (for tests and benchmarks).
    std::uint64_t drawCount() const { return drawCount_; }

private:
    void clear(std::uint32_t rgb);
    void issueTexture(Texture& texture, int sx, int sy, int sw, int sh, const Matrix& world, float alpha,
                      std::uint32_t tint);
    void issueFill(float width, float height, const Matrix& world, float alpha, std::uint32_t rgb);
    void issue(const DrawCommand& command);

    std::shared_ptr<RenderContext> context_;
    std::uint64_t drawCount_ = 0;
    bool recording_ = false;
    bool playedValid_ = false;
    DrawList recorded_;
    DrawList played_;
};

}  // namespace plat
