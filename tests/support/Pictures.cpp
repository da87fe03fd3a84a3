/*
 * Makes one-colour pictures by setting the pixels of a new bitmap one by one; solidTexture()
 * builds its texture from such a bitmap.
 */
#include "support/Pictures.h"

namespace testsupport {

plat::BitmapPtr solidBitmap(int width, int height, std::uint32_t argb) {
    auto bitmap = plat::Bitmap::create(width, height);
    for (int y = 0; y < bitmap->height(); ++y) {
        for (int x = 0; x < bitmap->width(); ++x) bitmap->setPixel(x, y, argb);
    }
    return bitmap;
}

plat::TexturePtr solidTexture(int width, int height, std::uint32_t argb) {
    return plat::Texture::fromBitmap(solidBitmap(width, height, argb));
}

}  // namespace testsupport
