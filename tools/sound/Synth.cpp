/*
 * Builds sound by summing samples into one mono buffer of doubles, then shapes the whole mix and
 * saves it as WAV. Tones, noise and voices compute an envelope per sample and mix it in through
 * add, which alone decides what happens beyond the buffer's ends; bells and kicks are made of
 * tones. Levels may pass 1 while mixing, so soften or normalise belongs after the last sound and
 * before writeWav, which clips whatever is still too loud.
 */
#include "Synth.h"
#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace snd {

Synth::Synth(double seconds, bool wrap) : buf_(static_cast<size_t>(std::lround(seconds * kRate)), 0.0), wrap_(wrap) {}

void Synth::add(long index, double value) {
    const long n = static_cast<long>(buf_.size());
    // The second modulo brings negative indices into range, since % keeps the sign: with n = 100,
    // -3 becomes 97 and 105 becomes 5.
    if (wrap_) index = ((index % n) + n) % n;
    if (index >= 0 && index < n) buf_[static_cast<size_t>(index)] += value;
}

double Synth::osc(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine: return std::sin(2 * M_PI * p);
    case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Square: return p < 0.5 ? 0.7 : -0.7;
    case Wave::Saw: return 2 * p - 1;
    }
    return 0;
}

// The seed starts fixed and advances on each draw, so a run repeats exactly, but reordering noise
// and voice calls changes their samples. Results lie in [-1, 1).
double Synth::nextRandom() {
    seed_ = seed_ * 1664525u + 1013904223u;
    return (seed_ >> 8) / double(1 << 24) * 2 - 1;
}

void Synth::tone(double start, double length, double f0, double f1, Wave wave, double amp, double attack, double decay,
                 double vibrato) {
    const long s0 = std::lround(start * kRate), n = std::lround(length * kRate);
    // Short tones get a shorter fade: 0.05 s gives 0.015 s, not 0.03.
    const double release = std::min(0.03, length * 0.3);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        const double t = double(i) / kRate, u = double(i) / n;
        // The glide is even in ratio, not in hertz: 150 to 45 passes about 82 halfway. Both
        // frequencies must be positive.
        double f = f0 * std::pow(f1 / f0, u);
        if (vibrato > 0) f *= 1 + vibrato * std::sin(2 * M_PI * 5.5 * t) * std::min(1.0, t / 0.15);
        // Summing the phase step by step keeps the wave continuous while f changes; computing it
        // as f * t would bend the pitch.
        phase += f / kRate;
        double env = std::min(1.0, t / attack);
        if (decay > 0) env *= std::exp(-t / decay);
        const double tail = length - t;
        if (tail < release) env *= tail / release;
        add(s0 + i, amp * env * osc(wave, phase));
    }
}

void Synth::bell(double start, double freq, double amp, double ring) {
    static const double ratios[] = {1.0, 2.01, 2.76, 4.07};
    static const double gains[] = {1.0, 0.5, 0.3, 0.15};
    for (int k = 0; k < 4; ++k)
        tone(start, ring * 2.5, freq * ratios[k], freq * ratios[k], Wave::Sine, amp * gains[k], 0.002,
             ring / (1 + k * 0.7));
}

void Synth::noise(double start, double length, double amp, double cutoff, double attack) {
    const long s0 = std::lround(start * kRate), n = std::lround(length * kRate);
    double low = 0;
    for (long i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        // One-pole low-pass: a cutoff of 1 passes the noise unchanged, smaller values make it
        // duller and quieter.
        low += cutoff * (nextRandom() - low);
        const double env = std::min(1.0, t / attack) * (1 - double(i) / n) * (1 - double(i) / n);
        add(s0 + i, amp * env * low);
    }
}

void Synth::voice(double start, double length, double p0, double p1, const std::vector<Vowel>& vowels, double amp) {
    const long s0 = std::lround(start * kRate), n = std::lround(length * kRate);
    double phase = 0, y1[3] = {0, 0, 0}, y2[3] = {0, 0, 0};
    const double gains[3] = {1.0, 0.55, 0.3}, bands[3] = {90, 120, 160};
    for (long i = 0; i < n; ++i) {
        const double u = double(i) / n, t = double(i) / kRate;
        // Formant centres interpolated between the surrounding vowel targets.
        size_t k = 0;
        while (k + 2 < vowels.size() && vowels[k + 1].at <= u) ++k;
        // Needs at least one vowel, sorted by at. With targets at 0, 0.5 and 1, u = 0.6 picks the
        // last two and w = 0.2. A single vowel is paired with itself, giving w = 0.
        const Vowel& a = vowels[k];
        const Vowel& b = vowels[std::min(k + 1, vowels.size() - 1)];
        const double span = b.at - a.at, w = span > 0 ? std::clamp((u - a.at) / span, 0.0, 1.0) : 0.0;
        const double fs[3] = {a.f1 + (b.f1 - a.f1) * w, a.f2 + (b.f2 - a.f2) * w, a.f3 + (b.f3 - a.f3) * w};
        const double pitch = p0 + (p1 - p0) * u + 5 * std::sin(2 * M_PI * 5.5 * t);
        phase += pitch / kRate;
        // Rosenberg-like glottal pulse: a smooth opening then a quicker close, then rest.
        const double ph = phase - std::floor(phase);
        double src =
            ph < 0.4 ? 0.5 * (1 - std::cos(M_PI * ph / 0.4)) : (ph < 0.56 ? std::cos(M_PI * (ph - 0.4) / 0.32) : 0.0);
        // The pulse averages about 0.3, so subtracting that removes most of its constant offset
        // before the filters.
        src = src - 0.3 + 0.08 * nextRandom();
        double out = 0;
        for (int f = 0; f < 3; ++f) {
            // Each formant is a two-pole resonator: the bandwidth sets r, which stays below 1 so
            // the ringing dies away, and the centre sets the angle.
            const double r = std::exp(-M_PI * bands[f] / kRate), wv = 2 * M_PI * fs[f] / kRate;
            const double y = (1 - r) * src + 2 * r * std::cos(wv) * y1[f] - r * r * y2[f];
            y2[f] = y1[f];
            y1[f] = y;
            out += gains[f] * y;
        }
        const double env = std::min(1.0, t / 0.025) * std::min(1.0, (length - t) / 0.09);
        add(s0 + i, amp * env * out);
    }
}

void Synth::kick(double start, double amp) { tone(start, 0.18, 150, 45, Wave::Sine, amp, 0.002, 0.07); }

void Synth::soften(double drive) {
    // Scaling first makes drive act the same however loud the mix was. The peak ends at
    // tanh(drive), about 0.96 for a drive of 2.
    normalise(1.0);
    for (double& v : buf_) v = std::tanh(drive * v);
}

void Synth::normalise(double peak) {
    double m = 0;
    for (double v : buf_) m = std::max(m, std::fabs(v));
    // A silent buffer stays as it is, avoiding division by zero.
    if (m <= 0) return;
    for (double& v : buf_) v *= peak / m;
}

void Synth::writeWav(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    const uint32_t bytes = static_cast<uint32_t>(buf_.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes minus 8 gives 36.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (double v : buf_) {
        const long s = std::lround(std::clamp(v, -1.0, 1.0) * 32767);
        u16(static_cast<uint16_t>(static_cast<int16_t>(s)));
    }
    // Stream errors persist, so this one check also catches a failed open.
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace snd
