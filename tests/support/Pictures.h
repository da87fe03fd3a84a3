// Small pictures made in memory for tests: one-colour textures and bitmaps.
#pragma once
#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"

#include <cstdint>

namespace testsupport {

// Every pixel 0xAARRGGBB.
plat::BitmapPtr solidBitmap(int width, int height, std::uint32_t argb);
plat::TexturePtr solidTexture(int width, int height, std::uint32_t argb);

}  // namespace testsupport
