// The pictures outside the atlas: the portrait splash and the house advert's card and banner.
#pragma once
#include <string>
#include "Fonts.h"
#include "RecipeBook.h"

namespace art {

class Extras {
public:
    // Writes splash_bg.png, ad_card.png and ad_banner.png into outDir.
    static void write(const RecipeBook& book, const Fonts& fonts, const std::string& outDir);

private:
    // Draws the named recipe picture at a place given in design units of a 480 x 320 screen.
    static void place(cairo_t* cr, const RecipeBook& book, const Fonts& fonts, const std::string& name, double x,
                      double y, double w, double h, double sx, double sy);
    static void splash(const RecipeBook& book, const Fonts& fonts, const std::string& path);
    static void card(const RecipeBook& book, const Fonts& fonts, const std::string& path);
    static void banner(const RecipeBook& book, const Fonts& fonts, const std::string& path);
};

}  // namespace art
