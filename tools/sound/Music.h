// The looping background tune: a cheerful little song in C major, rendered so its end flows into its start.
#pragma once
#include <string>

namespace snd {

class Music {
public:
    static constexpr double kTempo = 120;  // beats per minute
    static constexpr int kBars = 24;       // A, B, A' sections of eight bars
    static double seconds() { return kBars * 4 * 60.0 / kTempo; }
    // Writes the track as a WAV file.
    static void write(const std::string& path);
};

}  // namespace snd
