#pragma once

// Small signal-processing kit for the game's sound synthesiser: oscillators, filters, envelopes, a reverb,
// loop tools and a WAV writer. Everything is deterministic: the same source renders the same samples.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Mono = std::vector<float>;

struct Stereo {
    Mono l;
    Mono r;
};

inline size_t samples(double seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }
inline double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }
inline double expDecay(double t, double tau) { return t < 0 ? 0.0 : std::exp(-t / tau); }

/// Exponential slide from a to b with time constant tau (a at t = 0, nearly b after 5 tau).
inline double slide(double a, double b, double t, double tau) { return b + (a - b) * std::exp(-t / tau); }

/// xorshift64* generator: the same seed gives the same sound on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed ? seed : 0x9e3779b97f4a7c15ULL) {}
    uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545f4914f6cdd1dULL;
    }
    /// Uniform in [0, 1).
    double uni() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    /// Uniform in [-1, 1).
    double bi() { return uni() * 2.0 - 1.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * uni(); }

private:
    uint64_t state_;
};

/// Second-order filter after the well-known cookbook formulas; coefficients may be changed while running.
class Biquad {
public:
    void lowpass(double freq, double q) { design(0, freq, q); }
    void highpass(double freq, double q) { design(1, freq, q); }
    void bandpass(double freq, double q) { design(2, freq, q); }
    double run(double x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    void design(int type, double freq, double q) {
        const double f = std::fmin(std::fmax(freq, 10.0), kRate * 0.45);
        const double w = kTwoPi * f / kRate;
        const double c = std::cos(w);
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        if (type == 0) {
            b0_ = (1.0 - c) / 2.0 / a0;
            b1_ = (1.0 - c) / a0;
            b2_ = b0_;
        } else if (type == 1) {
            b0_ = (1.0 + c) / 2.0 / a0;
            b1_ = -(1.0 + c) / a0;
            b2_ = b0_;
        } else {
            b0_ = alpha / a0;
            b1_ = 0.0;
            b2_ = -alpha / a0;
        }
        a1_ = -2.0 * c / a0;
        a2_ = (1.0 - alpha) / a0;
    }

    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

/// One-pole smoother: a gentle low-pass of 6 dB per octave.
class OnePole {
public:
    void cutoff(double freq) { k_ = 1.0 - std::exp(-kTwoPi * freq / kRate); }
    double run(double x) { return y_ += k_ * (x - y_); }

private:
    double k_ = 1.0, y_ = 0.0;
};

/// Oscillator with band-limited steps, so saws and pulses stay soft instead of buzzing with aliases.
class Osc {
public:
    explicit Osc(double phase = 0.0) : phase_(phase) {}
    double sine(double freq) {
        const double v = std::sin(kTwoPi * phase_);
        advance(freq);
        return v;
    }
    double triangle(double freq) {
        const double v = 1.0 - 4.0 * std::fabs(phase_ - 0.5);
        advance(freq);
        return v;
    }
    double saw(double freq) {
        const double dt = freq / kRate;
        const double v = 2.0 * phase_ - 1.0 - blep(phase_, dt);
        advance(freq);
        return v;
    }
    double pulse(double freq, double width) {
        const double dt = freq / kRate;
        double v = phase_ < width ? 1.0 : -1.0;
        v += blep(phase_, dt);
        v -= blep(std::fmod(phase_ + 1.0 - width, 1.0), dt);
        advance(freq);
        return v;
    }

private:
    static double blep(double t, double dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }
    void advance(double freq) {
        phase_ += freq / kRate;
        phase_ -= std::floor(phase_);
    }

    double phase_;
};

/// Attack, decay to a sustain level, hold until the note's length, then release; linear attack, exponential rest.
inline double adsr(double t, double length, double attack, double decay, double sustain, double release) {
    if (t < 0) return 0.0;
    auto held = [&](double u) {
        if (u < attack) return u / attack;
        return sustain + (1.0 - sustain) * std::exp(-(u - attack) / decay);
    };
    if (t < length) return held(t);
    return held(length) * std::exp(-(t - length) / release);
}

/// Stereo room after the classic comb-and-allpass design, with damping so the tail stays warm.
class Reverb {
public:
    Reverb(double roomFeedback, double damping);
    void process(const Mono& inL, const Mono& inR, Stereo& out, double wet);

private:
    struct Comb {
        std::vector<float> buffer;
        size_t index = 0;
        double store = 0;
    };
    struct Allpass {
        std::vector<float> buffer;
        size_t index = 0;
    };
    std::vector<Comb> combs_[2];
    std::vector<Allpass> allpasses_[2];
    double feedback_, damping_;
};

double peak(const Mono& x);
double rms(const Mono& x);
void scale(Mono& x, double gain);
/// Scales to the given peak in dBFS and returns the gain used.
double normalizePeak(Mono& x, double peakDb);
double normalizePeak(Stereo& x, double peakDb);
void removeDc(Mono& x);
/// Short fade at both ends of a one-shot sound, so it never starts or stops with a click.
void fadeEnds(Mono& x, double inSeconds, double outSeconds);
/// Cuts trailing near-silence (below the given dBFS) and fades what is left out.
void trimTail(Mono& x, double floorDb);

/// A seamless loop of `length` samples from a render at least `length + fade` long: the start is crossfaded
/// (equal power) with what followed the loop's end, so the last sample runs straight into the first one.
Mono loopCrossfade(const Mono& x, size_t length, size_t fade);
/// Folds everything rendered past `length` back onto the start (ringing notes and reverb carry over the seam,
/// as they would when the piece repeats) and cuts to `length`.
void wrapTail(Stereo& x, size_t length);

bool writeWav(const std::string& path, const Stereo* stereo, const Mono* mono);

} // namespace synth
