// Sound generator: writes the eight effects and the looping music track as WAV files.
//   lisselle_soundgen --out DIR
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include "Effects.h"
#include "Music.h"

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--out") {
        std::cerr << "usage: lisselle_soundgen --out DIR\n";
        return 2;
    }
    try {
        const std::string dir = argv[2];
        std::filesystem::create_directories(dir);
        snd::Effects::writeAll(dir);
        snd::Music::write(dir + "/VideoGameChildishHero.wav");
    } catch (const std::exception& e) {
        std::cerr << "lisselle_soundgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
