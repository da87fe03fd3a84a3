// The region manifest: reads the list of stills and clips and expands clips into frame regions.
#pragma once
#include <string>
#include <vector>
#include "Region.h"

namespace art {

class Manifest {
public:
    // The eight sheets in load order.
    static const std::vector<std::string>& sheetOrder();
    // Reads the manifest file; throws std::runtime_error on a malformed line.
    static std::vector<Region> read(const std::string& path);
    // Frame name by the frame-naming rule: prefix + width zeros, last digits replaced by i.
    static std::string frameName(const std::string& prefix, int i, int width);
    // Design units to pixels of the 1024 x 768 profile.
    static int pixelsW(double wDesign);
    static int pixelsH(double hDesign);
};

}  // namespace art
