// One picture region of an atlas sheet: its name, design size, pixel size and place.
#pragma once
#include <string>

namespace art {

struct Region {
    std::string name;    // exact region name in the descriptor
    std::string sheet;   // sheet file, e.g. "image1.png"
    std::string group;   // clip prefix for frames, the name itself for stills
    int frame = 0;       // 1..frames for clip frames, 0 for stills
    int frames = 0;      // frame count of the clip, 0 for stills
    double wDesign = 0;  // size in 480 x 320 design units
    double hDesign = 0;
    int w = 0;  // size in pixels of the 1024 x 768 profile
    int h = 0;
    int x = 0;  // place in the sheet, set by the packer
    int y = 0;
};

}  // namespace art
