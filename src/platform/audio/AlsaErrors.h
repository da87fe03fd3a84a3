// Keeps the sound library's own error lines off stderr: the mixer reports a failed start in one trace line.
#pragma once

namespace plat {

class AlsaErrors {
public:
    // Gives the ALSA library, when it is installed, an error handler that prints nothing. Its
    // default handler writes a line to stderr for every step of a failed device open (several
    // when the machine has no sound card). Safe to call often; the library stays loaded, so the
    // handler holds for every later open by SDL. Returns whether the library was found and its
    // handler replaced.
    static bool silence();
};

}  // namespace plat
