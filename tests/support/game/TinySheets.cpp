/*
 * Writes one plain-coloured PNG for each atlas sheet not skipped into a folder of its own, and
 * builds the matching XML descriptors in memory on request. After install(), the asset service
 * reads both from this object, so it must outlive their use; its destructor deletes the folder.
 */
#include "TinySheets.h"

#include "AssetsManager.h"
#include "platform/display/Bitmap.h"

#include <SDL_image.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>

namespace {
std::string freshDir() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running side by side, and the counter separates
    // objects within one program.
    auto dir = std::filesystem::temp_directory_path() /
               ("lisselle-tiny-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a folder left by an earlier run may bear this name.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}
}  // namespace

TinySheets::TinySheets(std::map<std::string, std::vector<TinyRegion>> regions, std::vector<std::string> skip)
    : dir_(freshDir()), regions_(std::move(regions)) {
    for (std::size_t i = 0; i < AssetsManager::kSheetCount; ++i) {
        const std::string file = AssetsManager::sheet(i).file;
        if (std::find(skip.begin(), skip.end(), file) != skip.end()) continue;
        auto bmp = plat::Bitmap::create(64, 64);
        // Each sheet has its own colour, so a cut shows which sheet it came from.
        const std::uint32_t colour = TinySheets::colour(i);
        // For sheet 2, red is 0x20 + 2 * 0x10 = 0x40, giving 0xff408005.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) bmp->setPixel(x, y, colour);
        IMG_SavePNG(bmp->surface(), (std::filesystem::path(dir_) / file).c_str());
    }
}

TinySheets::~TinySheets() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

std::string TinySheets::descriptor(const std::string& file) const {
    std::string xml = "<TextureAtlas imagePath=\"" + file + "\">\n";
    // A file without regions still gets a valid, empty atlas element.
    if (const auto it = regions_.find(file); it != regions_.end())
        for (const auto& r : it->second)
            xml += "  <SubTexture name=\"" + r.name + "\" x=\"" + std::to_string(r.x) + "\" y=\"" +
                   std::to_string(r.y) + "\" width=\"" + std::to_string(r.w) + "\" height=\"" + std::to_string(r.h) +
                   "\"/>\n";
    return xml + "</TextureAtlas>\n";
}

void TinySheets::install() const {
    AssetsManager::setMediaDir(dir_);
    AssetsManager::setDescriptorSource([this](const std::string& file) { return descriptor(file); });
}
