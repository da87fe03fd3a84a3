// The house advert's full-screen card as the generator draws it: every part whole, on the panel's
// face, and apart from the others.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "MediaFiles.h"

namespace fs = std::filesystem;
using mediatest::Rect;

namespace {

// Both rectangles share the card's coordinates: box is the area given to the part, ink the area
// its drawing covers.
struct Part {
    Rect box, ink;
};

std::string show(const Rect& r) {
    std::ostringstream s;
    s << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
    return s.str();
}
// Shared edges count as inside.
bool inside(const Rect& in, const Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}
// The overlap must be wider than zero on both axes, so parts that only touch are apart: spans 0 to
// 10 and 10 to 20 give 10 > 10, which is false.
bool overlap(const Rect& a, const Rect& b) {
    return std::min(a.x + a.w, b.x + b.w) > std::max(a.x, b.x) && std::min(a.y + a.h, b.y + b.h) > std::max(a.y, b.y);
}

// Draws the media once into a scratch folder and reads the card's parts back.
std::map<std::string, Part> cardParts() {
    const fs::path dir = fs::path(LISSELLE_BUILD_DIR) / "test-media" / "card";
    // Clearing the folder first keeps a parts.txt from an earlier run from standing in for this
    // one's.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string cmd = std::string(LISSELLE_BUILD_DIR) + "/bin/lisselle_artgen --manifest " + LISSELLE_SOURCE_DIR +
                            "/tools/art/regions.txt --out " + dir.string() + " --card-parts " +
                            (dir / "parts.txt").string() + " >/dev/null 2>&1";
    // A failed run is recorded but does not stop here; with no parts file the map stays empty and
    // the caller's check for "face" ends the test.
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::map<std::string, Part> parts;
    std::ifstream in(dir / "parts.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        std::string name;
        Part p;
        // Each row is a name and eight integers, box before ink, each as x, y, width, height.
        row >> name >> p.box.x >> p.box.y >> p.box.w >> p.box.h >> p.ink.x >> p.ink.y >> p.ink.w >> p.ink.h;
        parts[name] = p;
    }
    return parts;
}

// The checks build on each other: each part must exist and have ink within the face before pairs
// are compared and the pictures' sides examined.
TEST(AdCardTest, EveryPartIsWholeOnThePanelsFaceAndApart) {
    const std::map<std::string, Part> parts = cardParts();
    ASSERT_TRUE(parts.count("face"));
    const Rect face = parts.at("face").box;
    const char* const pictures[] = {"jewelmenutitle_lisselle", "menu_dress", "jewelpack_0001"};
    const char* const lines[] = {"headline", "subtitle"};
    std::vector<std::string> onFace(std::begin(pictures), std::end(pictures));
    onFace.insert(onFace.end(), std::begin(lines), std::end(lines));
    for (const std::string& name : onFace) {
        ASSERT_TRUE(parts.count(name)) << name;
        // Needed beside the check below, since an ink rectangle of zero width could still lie
        // inside the face.
        EXPECT_GT(parts.at(name).ink.w, 0) << name << " drew nothing";
        EXPECT_TRUE(inside(parts.at(name).ink, face))
            << name << " " << show(parts.at(name).ink) << " runs over the panel's frame; face " << show(face);
    }
    // Starting j at i + 1 compares each pair once, ten pairs for the five names. The at() calls
    // cannot throw, because the loop above asserted every name.
    for (std::size_t i = 0; i < onFace.size(); ++i)
        for (std::size_t j = i + 1; j < onFace.size(); ++j)
            EXPECT_FALSE(overlap(parts.at(onFace[i]).ink, parts.at(onFace[j]).ink))
                << onFace[i] << " " << show(parts.at(onFace[i]).ink) << " runs over " << onFace[j] << " "
                << show(parts.at(onFace[j]).ink);
    // A picture whose ink reaches a side of its box was cut straight there.
    for (const char* name : pictures) {
        // At least one clear pixel is required on the left and right: with a box at x 100, 50
        // wide, ink must start at 101 or later and end by 149.
        const Part& p = parts.at(name);
        EXPECT_GT(p.ink.x, p.box.x) << name << " is cut at its left side";
        EXPECT_LT(p.ink.x + p.ink.w, p.box.x + p.box.w) << name << " is cut at its right side";
    }
}

}  // namespace
