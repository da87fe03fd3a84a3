/*
 * Gathers the recipe tables into one list and uses it to draw regions. recipes_ and patterns_ run
 * in parallel, so index i means the same recipe in both, and table order decides between
 * overlapping patterns.
 */
#include "RecipeBook.h"

namespace art {

RecipeBook::RecipeBook() {
    for (auto table : {uiRecipes, menuRecipes, dressFloorRecipes, jewelRecipes, figureRecipes})
        for (const Recipe& r : table()) recipes_.push_back(r);
    for (const Recipe& r : recipes_) patterns_.emplace_back(r.pattern);
}

// The captures refer to the characters of group, so that string must outlive match.
const Recipe* RecipeBook::find(const std::string& group, std::smatch& match) const {
    for (size_t i = 0; i < recipes_.size(); ++i)
        if (std::regex_match(group, match, patterns_[i])) return &recipes_[i];
    return nullptr;
}

bool RecipeBook::draw(cairo_t* cr, const Region& region, const Fonts& fonts) const {
    Canvas canvas{cr, region, region.wDesign, region.hDesign, fonts, {}};
    const Recipe* recipe = find(region.group, canvas.match);
    if (!recipe) return false;
    cairo_save(cr);
    cairo_rectangle(cr, region.x, region.y, region.w, region.h);
    cairo_clip(cr);
    cairo_translate(cr, region.x, region.y);
    // Rounded-up pixel sizes make the two scales differ slightly: a 10 x 10 unit region of 22 x 24
    // pixels gets 2.2 and 2.4.
    cairo_scale(cr, region.w / region.wDesign, region.h / region.hDesign);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    recipe->draw(canvas, *recipe);
    cairo_restore(cr);
    return true;
}

}  // namespace art
