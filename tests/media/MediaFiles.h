// Readers for the generated media used by the media tests: the region table, descriptors, PNG sizes, WAVs.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mediatest {

inline const std::vector<std::string> kSheets = {"image1.png", "jewelimage1.png", "image2.png",      "image3.png",
                                                 "image4.png", "image5.png",      "jewelimage2.png", "jewelimage3.png"};

struct TableRow {
    std::string name, kind, group, screens, sheet;
    int frames = 0;
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Rows of tests/media/data/media-regions.tsv.
std::vector<TableRow> readTable();
// SubTexture entries of a descriptor text, in order (duplicates kept).
std::vector<std::pair<std::string, Rect>> parseDescriptor(const std::string& xml);
std::string readFile(const std::string& path);
std::string stemOf(const std::string& sheet);
// Width and height from a PNG header; {0, 0} if the file is not a PNG.
std::pair<int, int> pngSize(const std::string& path);

struct Wav {
    int rate = 0, channels = 0, bits = 0;
    std::vector<int16_t> samples;
};
Wav readWav(const std::string& path);

}  // namespace mediatest
