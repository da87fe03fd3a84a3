// A set of tiny atlas sheets with their descriptors, written to a temporary media folder.
#pragma once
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
    // Installs this folder and these descriptors into the asset service.
    void install() const;
    // The descriptor text of a sheet file.
    std::string descriptor(const std::string& file) const;

private:
    std::string dir_;
    std::map<std::string, std::vector<TinyRegion>> regions_;
};
