// The generated atlas sheets against the region table: names, clips, placement, early sheets, pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include "MediaFiles.h"
#include "media/EmbeddedMedia.h"

using namespace mediatest;

namespace {

// Checks the generated sheets from three sides: their XML descriptors, the region table and the
// PNG files. Set-up parses the descriptors once into a static map, from sheet name to a list of
// names with rectangles, which the tests share. The tests walk the table or the map, gather
// mismatches as text and report them together, so one run shows more than the first. Hard
// assertions are kept for conditions the rest of a test depends on.
class AtlasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const std::string& sheet : kSheets)
            entries()[sheet] =
                parseDescriptor(readFile(std::string(LISSELLE_MEDIA_DIR) + "/" + stemOf(sheet) + ".xml"));
    }
    static std::map<std::string, std::vector<std::pair<std::string, Rect>>>& entries() {
        static std::map<std::string, std::vector<std::pair<std::string, Rect>>> e;
        return e;
    }
    // Sheet holding a name, or "" if none.
    static std::string sheetOf(const std::string& name) {
        // Returns the first match in the map's key order, so a name present in two sheets looks
        // normal here; the copy count in the first test catches that.
        for (const auto& [sheet, list] : entries())
            for (const auto& e : list)
                if (e.first == name) return sheet;
        return "";
    }
    static std::string report(const std::vector<std::string>& problems) {
        std::string s;
        for (size_t i = 0; i < problems.size() && i < 25; ++i) s += "\n  " + problems[i];
        return s;
    }
};

// The clip frame name: the prefix plus `width` zeros, its last digits replaced by the number.
std::string frameName(const std::string& prefix, int i, int width) {
    // For "loader", 4 and width 4 this builds "loader0000", then overwrites its last character to
    // give "loader0004". The number must have no more digits than the width, or the replacement
    // starts inside the prefix.
    std::string base = prefix + std::string(size_t(width), '0');
    const std::string d = std::to_string(i);
    base.replace(base.size() - d.size(), d.size(), d);
    return base;
}

}  // namespace

TEST_F(AtlasTest, EveryTableNameIsInTheSheetTheTableGivesAndNowhereElse) {
    const auto table = readTable();
    // An exact count, so a truncated table cannot pass by leaving rows unchecked; adding or
    // removing a region means changing it.
    ASSERT_EQ(table.size(), 863u);
    std::vector<std::string> problems;
    std::set<std::string> known;
    for (const TableRow& row : table) {
        known.insert(row.name);
        // Counts across sheets and within one: 0 means missing, 2 or more duplicated.
        int copies = 0;
        std::string where;
        for (const auto& [sheet, list] : entries())
            for (const auto& e : list)
                if (e.first == row.name) {
                    ++copies;
                    where = sheet;
                }
        if (copies != 1 || where != row.sheet)
            problems.push_back(row.name + ": " + std::to_string(copies) + " copies, in '" + where + "', table says " +
                               row.sheet);
    }
    for (const auto& [sheet, list] : entries())
        for (const auto& e : list)
            if (!known.count(e.first))
                problems.push_back(sheet + " holds '" + e.first + "', which is not in the table");
    EXPECT_TRUE(problems.empty()) << report(problems);
}

TEST_F(AtlasTest, EveryClipHasAllItsFramesByTheNamingRule) {
    // Number widths the game asks for: the customers' back walk uses two digits, every other clip four.
    auto widthOf = [](const std::string& prefix) {
        const std::string back = "_walk_B_";
        // rfind at position 0 tests the start and compare the end, so "cus6_walk_B_" gets two
        // digits. The size test comes first because the unsigned subtraction would wrap for a
        // shorter prefix.
        const bool customerBack = prefix.rfind("cus", 0) == 0 && prefix.size() > back.size() &&
                                  prefix.compare(prefix.size() - back.size(), back.size(), back) == 0;
        return customerBack ? 2 : 4;
    };
    // emplace keeps the first row of a group, so the frame count and sheet checked below come from
    // that row.
    std::map<std::string, TableRow> clips;
    for (const TableRow& row : readTable())
        if (row.kind == "frame") clips.emplace(row.group, row);
    ASSERT_EQ(clips.size(), 109u);
    std::vector<std::string> problems;
    for (const auto& [prefix, row] : clips) {
        const int width = widthOf(prefix);
        for (int i = 1; i <= row.frames; ++i) {
            const std::string name = frameName(prefix, i, width);
            // A missing frame yields "", which differs from the row's sheet, so one comparison
            // covers both absence and a wrong sheet.
            if (sheetOf(name) != row.sheet) problems.push_back(prefix + " frame " + std::to_string(i) + ": " + name);
        }
    }
    for (const char* irregular : {"loader0004", "hero_walk_R_bag_drs0004", "cus6_walk_B_04", "door_0008",
                                  "jeweldooropen_0004", "cus3_cofee_0010"})
        if (sheetOf(irregular).empty()) problems.push_back(std::string("missing ") + irregular);
    EXPECT_TRUE(problems.empty()) << report(problems);
}

TEST_F(AtlasTest, RegionsLieInsideTheirSheetWithAGapAndNoOverlap) {
    std::vector<std::string> problems;
    for (const std::string& sheet : kSheets) {
        const auto [W, H] = pngSize(std::string(LISSELLE_MEDIA_DIR) + "/" + sheet);
        ASSERT_GT(W, 0) << sheet;
        EXPECT_LE(W, 2048) << sheet;
        EXPECT_LE(H, 2048) << sheet;
        const auto& list = entries()[sheet];
        ASSERT_FALSE(list.empty()) << sheet;
        for (size_t i = 0; i < list.size(); ++i) {
            const Rect& a = list[i].second;
            if (a.w <= 0 || a.h <= 0 || a.x < 0 || a.y < 0 || a.x + a.w > W || a.y + a.h > H)
                problems.push_back(sheet + ": " + list[i].first + " lies outside the sheet");
            for (size_t j = i + 1; j < list.size(); ++j) {
                const Rect& b = list[j].second;
                // Two free pixels along one axis are enough. With a at x 0 and w 10, b may start
                // at x 12, since 0 + 10 + 2 <= 12, but at 11 they must be apart vertically.
                const bool apart =
                    a.x + a.w + 2 <= b.x || b.x + b.w + 2 <= a.x || a.y + a.h + 2 <= b.y || b.y + b.h + 2 <= a.y;
                if (!apart)
                    problems.push_back(sheet + ": " + list[i].first + " and " + list[j].first + " touch or overlap");
            }
        }
    }
    EXPECT_TRUE(problems.empty()) << report(problems);
}

TEST_F(AtlasTest, RegionSizesFollowTheDesignSizesAtTheLargeProfile) {
    // A region of w x h design units is about w x 2.133 by h x 2.4 pixels.
    std::vector<std::string> problems;
    std::ifstream in(std::string(LISSELLE_SOURCE_DIR) + "/tests/media/data/media-regions.tsv");
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> c;
        std::stringstream ss(line);
        for (std::string col; std::getline(ss, col, '\t');) c.push_back(col);
        // Columns 6 and 7 hold the design width and height, so a row needs at least eight columns.
        // A size of 30 x 20 units becomes 64 x 48 pixels.
        const double w = std::stod(c[6]) * 1024 / 480, h = std::stod(c[7]) * 768 / 320;
        // Allows one pixel of rounding either way, plus 0.01 for floating-point error. A name
        // absent from the sheet is left to the first test.
        for (const auto& e : entries()[c[5]])
            if (e.first == c[0] && (std::abs(e.second.w - w) > 1.01 || std::abs(e.second.h - h) > 1.01))
                problems.push_back(c[0] + " is " + std::to_string(e.second.w) + "x" + std::to_string(e.second.h));
    }
    EXPECT_TRUE(problems.empty()) << report(problems);
}

TEST_F(AtlasTest, LoaderMenusAndMapsUseOnlyTheFirstThreeSheets) {
    const std::set<std::string> early = {"image1.png", "jewelimage1.png", "image2.png"};
    const std::vector<std::string> screens = {"loading", "top-menu", "dress-menu", "dress-map", "jewel-menu"};
    std::vector<std::string> problems;
    int checked = 0;
    for (const TableRow& row : readTable()) {
        // The added commas make only whole entries match: "dress-map" is found in
        // "loading,dress-map" but not in "dress-map2".
        const bool onEarlyScreen = std::any_of(screens.begin(), screens.end(), [&](const std::string& s) {
            return ("," + row.screens + ",").find("," + s + ",") != std::string::npos;
        });
        if (!onEarlyScreen && row.name != "menu_bg" && row.group != "loader") continue;
        ++checked;
        if (!early.count(sheetOf(row.name))) problems.push_back(row.name + " is in '" + sheetOf(row.name) + "'");
    }
    EXPECT_GT(checked, 50);  // the table marks plenty of them: guard against a misread table
    for (const char* name : {"menu_bg", "loader0001", "loader0004", "jewelmenu_bg", "lockbox_", "lock_", "play_01"})
        if (!early.count(sheetOf(name))) problems.push_back(std::string(name) + " is not early");
    EXPECT_TRUE(problems.empty()) << report(problems);
}

TEST_F(AtlasTest, EmbeddedDescriptorsAreTheWrittenOnes) {
    for (const std::string& sheet : kSheets) {
        // The file on disk is the reference; the compiled-in text must match it byte for byte.
        const std::string file = readFile(std::string(LISSELLE_MEDIA_DIR) + "/" + stemOf(sheet) + ".xml");
        EXPECT_EQ(std::string(media::atlasDescriptor(sheet)), file) << sheet;
        EXPECT_NE(file.find("<TextureAtlas imagePath=\"" + sheet + "\">"), std::string::npos) << sheet;
    }
    EXPECT_TRUE(media::atlasDescriptor("image9.png").empty());
    EXPECT_TRUE(media::atlasDescriptor("").empty());
}

namespace {
// Owns one sheet's pixels. s stays null when loading or converting fails, so check it before
// calling at, coverage or same.
struct Pixels {
    SDL_Surface* s = nullptr;
    explicit Pixels(const std::string& path) {
        if (SDL_Surface* raw = IMG_Load(path.c_str())) {
            // RGBA32 fixes the byte order to R, G, B, A on any endianness, which the alpha offset
            // of 3 relies on. The conversion makes a new surface, so the loaded one can be freed
            // at once.
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Pixels() { SDL_FreeSurface(s); }
    // Steps rows by pitch, since SDL may pad them beyond w * 4 bytes.
    const uint8_t* at(int x, int y) const { return static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4; }
    // The share of pixels with alpha above 128; the rectangle must not be empty, as its area is
    // the divisor. In a 10 x 10 region three such pixels give 0.03, nearly empty to the test
    // below, while four give 0.04 and pass.
    double coverage(const Rect& r) const {
        long opaque = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) opaque += at(x, y)[3] > 128;
        return double(opaque) / (double(r.w) * r.h);
    }
    bool same(const Rect& a, const Rect& b) const {
        if (a.w != b.w || a.h != b.h) return false;
        for (int y = 0; y < a.h; ++y)
            if (std::memcmp(at(a.x, a.y + y), at(b.x, b.y + y), size_t(a.w) * 4) != 0) return false;
        return true;
    }
};
}  // namespace

TEST_F(AtlasTest, EveryRegionShowsSomethingAndEveryClipMoves) {
    std::map<std::string, std::vector<std::string>> framesOf;
    for (const TableRow& row : readTable())
        if (row.kind == "frame") framesOf[row.group].push_back(row.name);
    std::vector<std::string> problems;
    for (const std::string& sheet : kSheets) {
        Pixels px(std::string(LISSELLE_MEDIA_DIR) + "/" + sheet);
        ASSERT_NE(px.s, nullptr) << sheet << ": " << IMG_GetError();
        std::map<std::string, Rect> rects;
        for (const auto& [name, r] : entries()[sheet]) {
            rects[name] = r;
            if (px.coverage(r) < 0.04) problems.push_back(sheet + ": " + name + " is nearly empty");
        }
        for (const auto& [group, names] : framesOf) {
            for (size_t i = 1; i < names.size(); ++i) {
                // rects holds this sheet's regions only. Without this check the [] lookups would
                // add empty rectangles for frames that live in another sheet.
                if (!rects.count(names[i]) || !rects.count(names[i - 1])) continue;
                if (px.same(rects[names[i - 1]], rects[names[i]]))
                    problems.push_back(group + ": " + names[i - 1] + " and " + names[i] + " are the same picture");
            }
        }
    }
    EXPECT_TRUE(problems.empty()) << report(problems);
}
