// The app's desktop icon: a white gown and a gem on the shop's pink tile, at the usual icon sizes.
#pragma once
#include <cairo.h>
#include <string>
#include <vector>

namespace art {

class Icons {
public:
    // Writes DIR/hicolor/NxN/apps/NAME.png for every size N (pixels).
    static void write(const std::string& dir, const std::string& name, const std::vector<int>& sizes);
    // Draws the icon into a size x size area at the origin.
    static void draw(cairo_t* cr, int size);

private:
    static void tile(cairo_t* cr, double lw);
    static void gown(cairo_t* cr, double lw);
    static void gem(cairo_t* cr, double lw);
};

}  // namespace art
