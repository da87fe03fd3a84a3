// The game's command line: window or full screen, and the help text.
#pragma once
#include <string>
#include <vector>

class LaunchOptions {
public:
    bool fullscreen = true;
    bool help = false;
    // Why the command line was refused (an unknown option or a stray argument); empty when fine.
    std::string error;

    // Reads the arguments after the program's name. The last of --windowed and --fullscreen
    // wins; without either the build's default holds.
    static LaunchOptions parse(const std::vector<std::string>& args, bool windowedByDefault);
    // The text --help prints.
    static std::string usage(bool windowedByDefault);
};
