// Builds one atlas sheet: packs its regions, draws them, writes the PNG, its descriptor and a contact sheet.
#pragma once
#include <string>
#include <vector>
#include "Fonts.h"
#include "RecipeBook.h"
#include "Region.h"

namespace art {

class SheetBuilder {
public:
    static constexpr int kMaxSize = 2048;
    static constexpr int kGap = 2;

    SheetBuilder(std::string file, std::vector<Region> regions);
    // Places every region; throws std::runtime_error if they do not fit in 2048 x 2048.
    void pack();
    // Draws the sheet and writes "<outDir>/<file>" and its descriptor "<outDir>/<stem>.xml";
    // with a contact folder, also "<contactDir>/<stem>.png". Throws if a region has no recipe.
    void write(const RecipeBook& book, const Fonts& fonts, const std::string& outDir,
               const std::string& contactDir) const;
    // The descriptor XML listing every region in manifest order.
    std::string descriptor() const;
    const std::string& file() const { return file_; }
    std::string stem() const;

private:
    void writeContact(cairo_surface_t* sheet, const Fonts& fonts, const std::string& path) const;
    std::string file_;
    std::vector<Region> regions_;
    int width_ = 0, height_ = 0;
};

}  // namespace art
