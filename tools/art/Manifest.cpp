/*
 * Turns a text list of pictures into flat Region records, one per still and one per clip frame. A
 * line is split into fields, its size in design units becomes whole pixels, and a clip line is
 * repeated for its frames under numbered names. Sheet positions stay at zero here. The first
 * malformed line ends the read with an exception that carries its line number.
 */
#include "Manifest.h"
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace art {

const std::vector<std::string>& Manifest::sheetOrder() {
    static const std::vector<std::string> order = {"image1.png",      "jewelimage1.png", "image2.png",
                                                   "image3.png",      "image4.png",      "image5.png",
                                                   "jewelimage2.png", "jewelimage3.png"};
    return order;
}

// Prefix "run" with i = 12 and width 4 first gives "run0000", then "run0012". When i has more
// digits than there are zeros, the digits also replace the end of the prefix.
std::string Manifest::frameName(const std::string& prefix, int i, int width) {
    std::string base = prefix + std::string(static_cast<size_t>(width), '0');
    const std::string digits = std::to_string(i);
    const size_t k = std::min(digits.size(), base.size());
    base.replace(base.size() - k, k, digits.substr(digits.size() - k));
    return base;
}

// Rounds up to whole pixels: 10 units are 21.33 pixels and give 22. The tiny subtraction keeps
// floating-point noise from pushing an exact result, such as 64 for 30 units, up to 65.
int Manifest::pixelsW(double wDesign) { return static_cast<int>(std::ceil(wDesign * 1024.0 / 480.0 - 1e-9)); }
int Manifest::pixelsH(double hDesign) { return static_cast<int>(std::ceil(hDesign * 768.0 / 320.0 - 1e-9)); }

namespace {
Region makeRegion(const std::string& sheet, double w, double h) {
    Region r;
    r.sheet = sheet;
    r.wDesign = w;
    r.hDesign = h;
    r.w = Manifest::pixelsW(w);
    r.h = Manifest::pixelsH(h);
    return r;
}

// Names and prefixes may contain spaces, so they come last on the line and are taken whole, minus
// leading spaces.
std::string restOfLine(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    const size_t start = rest.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : rest.substr(start);
}
}  // namespace

std::vector<Region> Manifest::read(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read manifest " + path);
    std::vector<Region> regions;
    std::string line;
    int lineNo = 0;
    while (std::getline(file, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        std::string kind, sheet;
        double w = 0, h = 0;
        in >> kind >> sheet >> w >> h;
        if (!in || w <= 0 || h <= 0) throw std::runtime_error("manifest line " + std::to_string(lineNo) + ": bad size");
        if (kind == "still") {
            Region r = makeRegion(sheet, w, h);
            r.name = r.group = restOfLine(in);
            if (r.name.empty()) throw std::runtime_error("manifest line " + std::to_string(lineNo) + ": no name");
            regions.push_back(r);
        } else if (kind == "clip") {
            int frames = 0, width = 0;
            in >> frames >> width;
            const std::string prefix = restOfLine(in);
            // A line that ends right after the width makes the getline in restOfLine fail, so the
            // stream test catches that as well as unreadable numbers.
            if (!in || frames <= 0 || prefix.empty())
                throw std::runtime_error("manifest line " + std::to_string(lineNo) + ": bad clip");
            for (int i = 1; i <= frames; ++i) {
                Region r = makeRegion(sheet, w, h);
                r.group = prefix;
                r.name = frameName(prefix, i, width);
                r.frame = i;
                r.frames = frames;
                regions.push_back(r);
            }
        } else {
            throw std::runtime_error("manifest line " + std::to_string(lineNo) + ": unknown kind " + kind);
        }
    }
    return regions;
}

}  // namespace art
