// A drawing recipe: a name pattern and the parametric drawing it selects, plus the canvas it draws on.
#pragma once
#include <cairo.h>
#include <regex>
#include <string>
#include <vector>
#include "Fonts.h"
#include "Region.h"

namespace art {

// What a recipe draws into: the region's box in design units (0..w, 0..h), already clipped.
struct Canvas {
    cairo_t* cr;
    const Region& region;
    double w, h;
    const Fonts& fonts;
    std::smatch match;  // captures of the recipe's pattern on the region's group

    // Phase of the frame in its clip: 0 for frame 1, (i - 1) / n for frame i; 0 for stills.
    double phase() const { return region.frames > 0 ? double(region.frame - 1) / region.frames : 0.0; }
    // Progress through a clip that plays once: 0 for the first frame, 1 for the last.
    double progress() const { return region.frames > 1 ? double(region.frame - 1) / (region.frames - 1) : 0.0; }
    int number(size_t i) const { return i < match.size() && match[i].length() ? std::stoi(match[i].str()) : 0; }
    std::string text(size_t i) const { return i < match.size() ? match[i].str() : std::string(); }
};

struct Recipe;
using DrawFn = void (*)(Canvas&, const Recipe&);

struct Recipe {
    const char* pattern;  // ECMAScript regex matched against the whole group (clip prefix or still name)
    DrawFn draw;
    int param = 0;           // a number the drawing uses (variant, style)
    const char* label = "";  // a text the drawing uses (title, label)
};

// Recipe tables, one per family of pictures.
std::vector<Recipe> uiRecipes();
std::vector<Recipe> menuRecipes();
std::vector<Recipe> dressFloorRecipes();
std::vector<Recipe> jewelRecipes();
std::vector<Recipe> figureRecipes();

}  // namespace art
