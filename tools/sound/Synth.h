// A small additive synthesiser: tones, noise bursts, formant voices and a loop-friendly mix buffer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace snd {

enum class Wave { Sine, Triangle, Square, Saw };

class Synth {
public:
    static constexpr int kRate = 22050;
    // The highest sample of every sound and of the music: 1 dB below full scale, room for the
    // resampling to the device's rate. Their balance in play is the mixer's volumes.
    static constexpr double kPeak = 0.89;

    // A buffer of the given length; with wrap, sound that runs past the end continues at the start
    // (for seamless loops).
    Synth(double seconds, bool wrap);

    // A tone from freq0 gliding to freq1, with attack and exponential-ish release envelope.
    void tone(double start, double length, double freq0, double freq1, Wave wave, double amp, double attack = 0.005,
              double decay = 0.0, double vibrato = 0.0);
    // A bell: a few inharmonic partials that ring down.
    void bell(double start, double freq, double amp, double ring);
    // A burst of filtered noise (cutoff 0..1 of the band), e.g. clicks, hats, a creak.
    void noise(double start, double length, double amp, double cutoff, double attack = 0.001);
    // A vowel target of the voice: formant centres at a point of the sound (0 start, 1 end).
    struct Vowel {
        double at, f1, f2, f3;
    };
    // A voice-like sound: a glottal pulse train at a gliding pitch, with a little breath, through
    // three formants moving between the vowel targets.
    void voice(double start, double length, double pitch0, double pitch1, const std::vector<Vowel>& vowels, double amp);
    // A kick drum: a sine dropping fast in pitch.
    void kick(double start, double amp);

    // Gentle saturation (tanh) after scaling the peak to 1: lifts the quiet parts, rounds the peaks.
    void soften(double drive);
    // Scales the whole buffer so its peak is `peak`.
    void normalise(double peak);
    // Writes 16-bit mono PCM WAV; throws std::runtime_error on failure.
    void writeWav(const std::string& path) const;

private:
    void add(long index, double value);
    static double osc(Wave wave, double phase);
    double nextRandom();
    std::vector<double> buf_;
    bool wrap_;
    uint32_t seed_ = 0x2545F491u;
};

}  // namespace snd
