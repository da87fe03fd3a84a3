#include "Effects.h"
#include <cmath>

namespace snd {
namespace {

double note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Soft UI blip for an accepted tap.
void beep(Synth& s) {
    s.tone(0, 0.13, 880, 1175, Wave::Sine, 0.8, 0.004, 0.06);
    s.tone(0, 0.13, 1760, 2350, Wave::Triangle, 0.15, 0.004, 0.04);
}

// Cash register: a drawer clunk, then a bright two-note ring and a few coins.
void dollar(Synth& s) {
    s.noise(0, 0.05, 0.6, 0.3);
    s.bell(0.04, note(96), 0.5, 0.12);
    s.bell(0.1, note(100), 0.6, 0.16);
    for (int i = 0; i < 4; ++i) s.bell(0.22 + i * 0.05, note(103 + (i % 2) * 2), 0.18, 0.04);
}

// A door swinging with a small creak and the shop bell ringing twice.
void door(Synth& s) {
    s.tone(0, 0.28, 180, 260, Wave::Saw, 0.12, 0.02, 0, 0.02);
    s.noise(0, 0.3, 0.15, 0.08, 0.05);
    s.bell(0.12, note(88), 0.55, 0.18);
    s.bell(0.3, note(91), 0.45, 0.16);
    s.bell(0.46, note(88), 0.25, 0.12);
}

// An annoyed "hmph!": a low falling hum closed by a breathy puff.
void annoyed(Synth& s) {
    // "hm": a closed, nasal hum dropping in pitch; then "ph": a short breath.
    s.voice(0.0, 0.3, 320, 230, {{0, 280, 1100, 2400}, {0.5, 300, 1000, 2300}, {1, 260, 900, 2200}}, 1.0);
    s.noise(0.27, 0.13, 3.0, 0.55, 0.008);
}

// A happy "yay!": a rising bright vowel.
void happy(Synth& s) {
    // "y-a-y": from a bright glide through an open "a" to a closing "i", rising in pitch.
    s.voice(0.0, 0.42, 290, 470,
            {{0, 300, 2250, 2900}, {0.3, 800, 1300, 2600}, {0.75, 720, 1400, 2600}, {1, 380, 2100, 2800}}, 1.0);
}

// A light pop for a speech bubble (kept gentle, since it may sound twice at once).
void pop(Synth& s) {
    s.tone(0, 0.07, 1400, 420, Wave::Sine, 0.6, 0.001, 0.025);
    s.noise(0, 0.01, 0.2, 0.6);
}

// Level passed: a rising arpeggio with sparkles on top.
void success(Synth& s) {
    const int notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        s.tone(i * 0.1, 0.35, note(notes[i]), note(notes[i]), Wave::Square, 0.22, 0.004, 0.2);
        s.tone(i * 0.1, 0.35, note(notes[i]), note(notes[i]), Wave::Sine, 0.3, 0.004, 0.25);
    }
    s.tone(0.5, 0.9, note(84), note(84), Wave::Triangle, 0.35, 0.01, 0.4, 0.01);
    s.tone(0.5, 0.9, note(88), note(88), Wave::Triangle, 0.25, 0.01, 0.4, 0.01);
    for (int i = 0; i < 7; ++i) s.bell(0.45 + i * 0.11, note(96 + (i * 5) % 12), 0.12, 0.08);
}

// Level failed: a gentle descending scale, the last note held and drooping.
void failure(Synth& s) {
    const int notes[] = {79, 77, 76, 74, 72};
    for (int i = 0; i < 5; ++i) {
        const double len = i == 4 ? 0.7 : 0.2;
        const double f = note(notes[i]);
        s.tone(i * 0.2, len, f, i == 4 ? f * 0.94 : f, Wave::Triangle, 0.5, 0.01, i == 4 ? 0.5 : 0.15, 0.008);
        s.tone(i * 0.2, len, f / 2, i == 4 ? f / 2 * 0.94 : f / 2, Wave::Square, 0.12, 0.01, 0.15);
    }
}

}  // namespace

const std::vector<Effects::Effect>& Effects::all() {
    static const std::vector<Effect> effects = {
        {"BEEP1B", 0.15, beep}, {"dollar", 0.55, dollar}, {"door1", 0.75, door},           {"KYA_F", 0.45, annoyed},
        {"E_F", 0.5, happy},    {"pressbtn", 0.1, pop},   {"pickingspells", 1.6, success}, {"SCALES", 1.6, failure},
    };
    return effects;
}

void Effects::writeAll(const std::string& dir) {
    for (const Effect& e : all()) {
        Synth s(e.seconds, false);
        e.make(s);
        // The bubble pop sounds twice at once: each copy at half the peak.
        s.normalise(e.name == std::string("pressbtn") ? Synth::kPeak / 2 : Synth::kPeak);
        s.writeWav(dir + "/" + e.name + ".wav");
    }
}

}  // namespace snd
