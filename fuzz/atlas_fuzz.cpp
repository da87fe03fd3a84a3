// Any text as the descriptor of every atlas sheet: the index it builds and the regions cut from it.
#include "AssetsManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const char* const kNames[] = {"a", "b", "menu_bg", "loader0001", "x"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string xml(reinterpret_cast<const char*>(data), size);
    static const plat::BitmapPtr sheet = plat::Bitmap::create(64, 48);
    AssetsManager::reset();
    AssetsManager::setSheetReader([](const std::string&, std::string&) { return sheet; });
    AssetsManager::setDescriptorSource([&xml](const std::string&) -> const std::string& { return xml; });
    // Without a running App every sheet comes in at once: phase 1, then the chain of phase 2.
    AssetsManager::initialiseAtlas();
    AssetsManager::loadImage("image3.png");
    if (AssetsManager::loadCount() != AssetsManager::kSheetCount) std::abort();
    for (const char* name : kNames) {
        const plat::TexturePtr texture = AssetsManager::getTexture(name);
        if (!texture) std::abort();
        if (AssetsManager::hasTexture(name) && (texture->width() < 1 || texture->height() < 1)) std::abort();
    }
    AssetsManager::getTextures("loader", 4, 4);
    return 0;
}
