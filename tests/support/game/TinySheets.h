// A set of tiny atlas sheets with their descriptors, written to a temporary media folder.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct TinyRegion {
    std::string name;
    int x, y, w, h;
};

class TinySheets {
public:
    // Writes all eight sheet files (64 x 64 each) into a fresh temporary folder; `regions`
    // gives the descriptor of each file, `skip` names files left out (they fail to load).
    TinySheets(std::map<std::string, std::vector<TinyRegion>> regions, std::vector<std::string> skip = {});
    ~TinySheets();

    const std::string& dir() const { return dir_; }
    // The colour (0xAARRGGBB) every pixel of sheet i has: red, green and blue all differ.
    static std::uint32_t colour(std::size_t i) {
        return 0xff000000u | (0x20u + 0x10u * static_cast<std::uint32_t>(i)) << 16 | 0x8000u | 0x05u;
    }
    // Installs this folder and these descriptors into the asset service.
    void install() const;
    // The descriptor text of a sheet file.
    std::string descriptor(const std::string& file) const;

private:
    std::string dir_;
    std::map<std::string, std::vector<TinyRegion>> regions_;
};
