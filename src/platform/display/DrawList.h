// One frame's drawing as a list of commands, so that a frame equal to the one on screen need not be drawn.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/display/Matrix.h"

namespace plat {

class Texture;

struct DrawCommand {
    enum class Kind : std::uint8_t { Clear, Texture, Fill };
    Kind kind = Kind::Clear;
    bool smoothing = false;
    // Textures are told apart by serial, so a new texture at a freed one's address still differs.
    Texture* texture = nullptr;
    std::uint64_t textureSerial = 0;
    int sx = 0, sy = 0, sw = 0, sh = 0;  // texture part
    float width = 0, height = 0;         // filled quad
    Matrix world;
    float alpha = 1;
    std::uint32_t rgb = 0;  // tint, fill or clear colour

    bool operator==(const DrawCommand&) const = default;
};

using DrawList = std::vector<DrawCommand>;

}  // namespace plat
