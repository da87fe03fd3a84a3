// Finds the game's media folder: next to the executable in a build, ../share/lisselle from an installed bin/ or games/.
#pragma once
#include <string>
#include <vector>

class MediaFolder {
public:
    struct Lookup {
        std::string folder;   // the folder found; empty when none holds every file
        std::string problem;  // why none was found, one line for the terminal
    };

    // The folders looked in, in order, for an executable in exeDir.
    static std::vector<std::string> candidates(const std::string& exeDir);
    // Those of `files` (paths inside dir) that dir lacks; a link to nothing counts as missing.
    static std::vector<std::string> missing(const std::string& dir, const std::vector<std::string>& files);
    // The first candidate that holds every file.
    static Lookup locate(const std::string& exeDir, const std::vector<std::string>& files);
    // The folder of the running executable, whatever the current folder is; empty when unknown.
    static std::string executableDir();
};
