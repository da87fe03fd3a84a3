/*
 * Builds the looping tune from tables of chords and notes and writes it to a sound file. One Synth
 * holds the whole piece: Music::write lays the accompaniment for sections A, B and A, then puts
 * the melodies over the same bars. The helpers take a start time and a bar length, so each section
 * is placed by its bar offset. Softening, normalising and writing come last because they work on
 * the finished mix.
 */
#include "Music.h"
#include <cmath>
#include <vector>
#include "Synth.h"

namespace snd {
namespace {

// Note 69 is 440 Hz and 12 steps double the pitch, so 81 gives 880 Hz.
double freq(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

struct Note {
    int midi;  // 0 is a rest
    int eighths;
};

// Chords per bar (root, third, fifth as MIDI notes around octave 3-4).
struct Chord {
    int root, third, fifth;
};
const Chord C{48, 52, 55}, G{43, 47, 50}, Am{45, 48, 52}, F{41, 45, 48}, Em{40, 43, 47};

// Sections and melodies each hold eight bars, which the offsets of 8 and 16 bars in Music::write
// depend on.
const std::vector<Chord> kSectionA = {C, G, Am, F, C, G, F, C};
const std::vector<Chord> kSectionB = {F, G, Em, Am, F, G, C, G};

const std::vector<std::vector<Note>> kMelodyA = {
    {{76, 2}, {79, 2}, {84, 2}, {79, 2}},          {{74, 2}, {79, 2}, {83, 3}, {81, 1}},
    {{84, 2}, {83, 1}, {81, 1}, {76, 4}},          {{77, 2}, {81, 2}, {79, 2}, {77, 2}},
    {{76, 1}, {77, 1}, {79, 2}, {76, 2}, {72, 2}}, {{74, 2}, {76, 1}, {77, 1}, {79, 2}, {71, 2}},
    {{81, 2}, {79, 2}, {77, 2}, {74, 2}},          {{72, 4}, {0, 2}, {67, 2}},
};
const std::vector<std::vector<Note>> kMelodyB = {
    {{81, 1}, {81, 1}, {84, 2}, {81, 2}, {77, 2}}, {{83, 1}, {83, 1}, {86, 2}, {83, 2}, {79, 2}},
    {{79, 2}, {76, 2}, {83, 2}, {79, 2}},          {{81, 3}, {79, 1}, {76, 2}, {72, 2}},
    {{77, 2}, {81, 2}, {84, 2}, {86, 2}},          {{86, 2}, {84, 2}, {83, 2}, {79, 2}},
    {{88, 2}, {86, 1}, {84, 1}, {79, 2}, {76, 2}}, {{84, 4}, {0, 2}, {79, 1}, {77, 1}},
};

void melody(Synth& s, const std::vector<std::vector<Note>>& bars, double barStart, double barLen, Wave wave, double amp,
            int transpose) {
    // The lengths in a melody bar should add up to 8. Each bar starts from its own index, so a
    // wrong sum leaves a gap or an overlap without shifting later bars.
    const double eighth = barLen / 8;
    for (size_t b = 0; b < bars.size(); ++b) {
        double t = barStart + b * barLen;
        for (const Note& n : bars[b]) {
            if (n.midi > 0) {
                const double f = freq(n.midi + transpose);
                // Sounding for 92% of the length separates repeated notes, while t below advances
                // by the full length, rests included.
                s.tone(t, n.eighths * eighth * 0.92, f, f, wave, amp, 0.006, 0.35, 0.006);
                s.tone(t, n.eighths * eighth * 0.92, f * 2, f * 2, Wave::Sine, amp * 0.15, 0.006, 0.2);
            }
            t += n.eighths * eighth;
        }
    }
}

void accompaniment(Synth& s, const std::vector<Chord>& chords, double barStart, double barLen) {
    const double beat = barLen / 4, eighth = barLen / 8;
    for (size_t b = 0; b < chords.size(); ++b) {
        const Chord& ch = chords[b];
        const double t0 = barStart + b * barLen;
        // Bass: root and fifth on the beats.
        for (int k = 0; k < 4; ++k) {
            // Beats 1 and 3 take the root, 2 and 4 the fifth, an octave below the chord.
            const int m = (k % 2 == 0) ? ch.root - 12 : ch.fifth - 12;
            s.tone(t0 + k * beat, beat * 0.8, freq(m), freq(m), Wave::Triangle, 0.35, 0.005, 0.25);
        }
        // Plucked arpeggio on the eighths.
        const int arp[8] = {ch.root, ch.third, ch.fifth, ch.third + 12, ch.fifth, ch.third, ch.root + 12, ch.fifth};
        for (int k = 0; k < 8; ++k)
            s.tone(t0 + k * eighth, eighth * 0.9, freq(arp[k] + 12), freq(arp[k] + 12), Wave::Square, 0.06, 0.003,
                   0.08);
        // Drums: kick on 1 and 3, clap on 2 and 4, hats on every eighth.
        for (int k = 0; k < 4; ++k) {
            if (k % 2 == 0)
                s.kick(t0 + k * beat, 0.5);
            else
                s.noise(t0 + k * beat, 0.12, 0.22, 0.45, 0.002);
        }
        for (int k = 0; k < 8; ++k) s.noise(t0 + k * eighth, 0.03, k % 2 ? 0.05 : 0.08, 0.95);
    }
}

}  // namespace

void Music::write(const std::string& path) {
    // Rendered into a wrapping buffer: tails of the last bar ring on into the first, so the loop is seamless.
    Synth s(seconds(), true);
    // Four beats to the bar: a tempo of 120 would give 2 seconds, with section B starting at 16.
    const double barLen = 4 * 60.0 / kTempo;
    accompaniment(s, kSectionA, 0, barLen);
    accompaniment(s, kSectionB, 8 * barLen, barLen);
    accompaniment(s, kSectionA, 16 * barLen, barLen);
    melody(s, kMelodyA, 0, barLen, Wave::Square, 0.2, 0);
    melody(s, kMelodyB, 8 * barLen, barLen, Wave::Square, 0.2, 0);
    melody(s, kMelodyA, 16 * barLen, barLen, Wave::Triangle, 0.32, 0);
    // Doubles the returning melody an octave higher, quietly.
    melody(s, kMelodyA, 16 * barLen, barLen, Wave::Sine, 0.12, 12);
    s.soften(2.2);
    s.normalise(Synth::kPeak);
    s.writeWav(path);
}

}  // namespace snd
