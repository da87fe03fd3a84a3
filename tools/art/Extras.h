// The pictures outside the atlas: the portrait splash and the house advert's card and banner.
#pragma once
#include <string>
#include <vector>
#include "Fonts.h"
#include "RecipeBook.h"

namespace art {

class Extras {
public:
    // A rectangle in a picture's pixels.
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // One part of the advert card: the box it was drawn into and the box its ink covers.
    struct CardPart {
        std::string name;
        Box box, ink;
    };

    // Writes splash_bg.png, ad_card.png and ad_banner.png into outDir, and the card's parts into
    // `cardPartsPath` when one is given (for review and tests).
    static void write(const RecipeBook& book, const Fonts& fonts, const std::string& outDir,
                      const std::string& cardPartsPath = "");

private:
    // Draws the named recipe picture at a place given in design units of a 480 x 320 screen.
    static void place(cairo_t* cr, const RecipeBook& book, const Fonts& fonts, const std::string& name, double x,
                      double y, double w, double h, double sx, double sy);
    static void splash(const RecipeBook& book, const Fonts& fonts, const std::string& path);
    static std::vector<CardPart> card(const RecipeBook& book, const Fonts& fonts, const std::string& path);
    static void banner(const RecipeBook& book, const Fonts& fonts, const std::string& path);
};

}  // namespace art
