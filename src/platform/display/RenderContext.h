// The SDL renderer that GPU textures belong to, and a generation bumped when they are lost.
#pragma once
#include <cstdint>

struct SDL_Renderer;

namespace plat {

struct RenderContext {
    SDL_Renderer* sdl = nullptr;
    std::uint64_t id = 0;  // unique for the run: a new renderer never looks like an old one
    std::uint64_t generation = 1;
};

}  // namespace plat
