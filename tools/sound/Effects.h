// The eight sound effects of the game, each a short recipe on the synthesiser.
#pragma once
#include <string>
#include <vector>
#include "Synth.h"

namespace snd {

class Effects {
public:
    struct Effect {
        const char* name;      // file stem, e.g. "BEEP1B"
        double seconds;        // length
        void (*make)(Synth&);  // the recipe
    };
    static const std::vector<Effect>& all();
    // Writes "<dir>/<name>.wav" for every effect.
    static void writeAll(const std::string& dir);
};

}  // namespace snd
