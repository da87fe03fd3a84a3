// All recipes in one table, searched in order: the first pattern that matches a region's group draws it.
#pragma once
#include <regex>
#include <string>
#include <vector>
#include "Recipe.h"

namespace art {

class RecipeBook {
public:
    RecipeBook();
    // The recipe for a group, or null; fills the captures.
    const Recipe* find(const std::string& group, std::smatch& match) const;
    // Draws one region at its place on the sheet; false if no recipe matches.
    bool draw(cairo_t* cr, const Region& region, const Fonts& fonts) const;

private:
    std::vector<Recipe> recipes_;
    std::vector<std::regex> patterns_;
};

}  // namespace art
