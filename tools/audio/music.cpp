// The game's three pieces of music: a small step sequencer, a handful of cartoon instruments and the scores.
// Time is counted in steps of a sixteenth note; a bar of 4/4 has 16 steps and a bar of 3/4 has 12.

#include "sounds.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <sstream>

namespace synth {

namespace {

// Each value picks one synthesis recipe in voice(). That switch has no default, so a value added
// here without a case there produces silence. The pitched instruments, Tom and Woodblock use a
// note's pitch; the other percussion ignores it, and all percussion ignores the length.
enum class Inst {
    Marimba,
    MusicBox,
    Glock,
    SquareLead,
    PluckBass,
    RoundBass,
    Uke,
    Pad,
    Kick,
    Snare,
    Brush,
    Clap,
    Hat,
    OpenHat,
    Shaker,
    Tom,
    Woodblock,
    Triangle,
    Crash,
};

// Position and length are in steps from the start of the piece, and may be fractional: strum()
// delays its strings by part of a step. Pitch is a MIDI number and velocity a plain linear factor.
struct Note {
    double step;
    double length;
    double midi;
    double velocity;
};

// The notes need not be in time order, because render() adds each one into the buffer at its own
// position.
struct Track {
    Inst inst;
    double gain;
    double pan;  // -1 left .. +1 right
    double send; // share sent to the room
    std::vector<Note> notes;
};

// bars times barSteps fixes the loop length, so the melodies, the harmony and the drum loops must
// all fill exactly that many bars.
struct Piece {
    double bpm;
    int barSteps;
    int bars;
    double room;              // reverb feedback
    std::deque<Track> tracks; // a deque, so references to earlier tracks stay valid

    // Four steps make one beat: at 112 beats a minute a step lasts 60 / 112 / 4 = 0.134 s.
    double stepSeconds() const { return 60.0 / bpm / 4.0; }
    // The order of calls matters to the sound: render() seeds each track's noise from its
    // position, so a track inserted before others changes their noise.
    Track& track(Inst inst, double gain, double pan, double send) {
        tracks.push_back(Track{inst, gain, pan, send, {}});
        return tracks.back();
    }
};

// ---- Instruments -----------------------------------------------------------------------------------------

void add(Mono& x, size_t i, double v) {
    // Samples beyond the buffer are dropped, which lets an instrument ring on without checking how
    // much room is left.
    if (i < x.size()) x[i] = static_cast<float>(x[i] + v);
}

// One sine of a struck sound: its frequency relative to the fundamental, its level, and its decay
// time as a share of the note's.
struct Partial {
    double ratio, amp, tauScale;
};

// Sums decaying sines for struck instruments. The sound ends after six decay times or at limit
// seconds, whichever comes first: the woodblock, with tau 0.04 and limit 0.25, stops at 0.24 s.
void partials(Mono& out, size_t at, double f, double vel, double tau, double limit, const std::vector<Partial>& ps,
              double detune = 0.0) {
    const size_t n = samples(std::min(limit, tau * 6.0));
    // The last 50 ms fade linearly to zero, so that cutting a still ringing note does not click.
    // Sounds shorter than that fade from their first sample.
    const size_t fadeStart = n > samples(0.05) ? n - samples(0.05) : 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0.0;
        for (const Partial& p : ps) {
            // Partials above 0.4 of the sample rate are skipped, since those beyond half the rate
            // would fold back as false tones.
            if (f * p.ratio > kRate * 0.4) continue;
            v += p.amp * std::sin(kTwoPi * f * p.ratio * t) * expDecay(t, tau * p.tauScale);
        }
        // A quieter, slightly sharp copy beats slowly against the fundamental: with a detune of
        // 0.0012, a 440 Hz note beats about once in two seconds.
        if (detune > 0) v += 0.3 * std::sin(kTwoPi * f * (1.0 + detune) * t) * expDecay(t, tau);
        double env = std::min(1.0, t / 0.002);
        if (i > fadeStart) env *= 1.0 - static_cast<double>(i - fadeStart) / static_cast<double>(n - fadeStart);
        add(out, at + i, vel * env * v);
    }
}

// Two pulse waves of different width, 0.35 percent apart in pitch, go through a low-pass that
// starts bright and closes as the note settles.
void squareLead(Mono& out, size_t at, double f, double len, double vel) {
    Osc a(0.0), b(0.5);
    Biquad lp;
    for (size_t i = 0; i < samples(len + 0.5); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = adsr(t, len, 0.008, 0.12, 0.65, 0.08);
        // The test on t is needed because the envelope is also near zero at the very start;
        // without it the loop could end on its first sample.
        if (env < 1e-4 && t > len) break;
        // Vibrato stays off for 0.15 s and reaches full depth at 0.35 s, so short notes stay
        // nearly straight. A two-step note at 126 beats a minute lasts 0.238 s and gets at most 44
        // percent of the depth before its release.
        const double vib = 1.0 + 0.006 * std::sin(kTwoPi * 5.5 * t) * std::clamp((t - 0.15) / 0.2, 0.0, 1.0);
        lp.lowpass(1500.0 + 2200.0 * expDecay(t, 0.12), 0.8);
        const double v = a.pulse(f * vib, 0.32) + 0.5 * b.pulse(f * vib * 1.0035, 0.5);
        add(out, at + i, vel * env * lp.run(v) * 0.7);
    }
}

// The saw and pulse pass two low-passes in series whose cutoff falls quickly towards 220 Hz,
// giving the pluck. The sine is added after the filters, so the fundamental keeps its weight once
// they have closed.
void pluckBass(Mono& out, size_t at, double f, double len, double vel) {
    Osc a, b, sub;
    Biquad lp1, lp2;
    for (size_t i = 0; i < samples(len + 0.3); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = adsr(t, len, 0.003, 0.25, 0.55, 0.04);
        if (env < 1e-4 && t > len) break;
        const double cutoff = 220.0 + 1300.0 * expDecay(t, 0.07);
        lp1.lowpass(cutoff, 0.9);
        lp2.lowpass(cutoff, 0.7);
        const double v = lp2.run(lp1.run(0.6 * a.saw(f) + 0.4 * b.pulse(f, 0.4))) + 0.6 * sub.sine(f);
        add(out, at + i, vel * env * v);
    }
}

void roundBass(Mono& out, size_t at, double f, double len, double vel) {
    Osc a, b;
    for (size_t i = 0; i < samples(len + 0.3); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // There is no sustain: the note decays from its start, and a second, faster decay is
        // multiplied in once len has passed.
        const double env = std::min(1.0, t / 0.005) * expDecay(t, 0.7) * (t < len ? 1.0 : expDecay(t - len, 0.05));
        if (env < 1e-4 && t > len) break;
        add(out, at + i, vel * env * (0.55 * a.triangle(f) + 0.6 * b.sine(f)));
    }
}

/// A plucked string (a delay line fed with a burst of soft noise): the little guitar of the chords.
void uke(Mono& out, size_t at, double f, double len, double vel, Rng& rng) {
    // Averaging two neighbouring samples in the feedback adds half a sample of delay. Taking it
    // off here makes the whole loop last exactly one period, kRate / f; otherwise notes would
    // sound flat, the high ones most.
    const double delay = kRate / f - 0.5;
    // The delay has to stay below these 4096 samples, which sets the lowest pitch that can be
    // played.
    std::vector<double> line(4096, 0.0);
    // The noise lasts one period, just enough to fill the loop once; after that only the feedback
    // sounds.
    const size_t burst = static_cast<size_t>(delay);
    OnePole soft;
    soft.cutoff(2600);
    size_t w = 0;
    double prev = 0.0;
    for (size_t i = 0; i < samples(len + 0.25); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double excite = i < burst ? soft.run(rng.bi()) : 0.0;
        // Adding the line's size keeps the read position positive before it is wrapped. With w = 0
        // and a delay of 100.5 it is 3995.5, so the tap lies halfway between samples 3995 and
        // 3996.
        const double pos = static_cast<double>(w) + line.size() - delay;
        const size_t i0 = static_cast<size_t>(pos) % line.size();
        const double frac = pos - std::floor(pos);
        const double tap = line[i0] * (1.0 - frac) + line[(i0 + 1) % line.size()] * frac;
        // The loss applies once per trip round the loop, so high notes die faster: in one second
        // 0.996 leaves about 17 percent at 440 Hz but 41 percent at 220 Hz, before the averaging
        // takes its share. After len the stronger loss damps the string.
        const double loss = t < len ? 0.996 : 0.93;
        const double y = excite + loss * 0.5 * (tap + prev);
        // The raw tap is kept, not y, and only after y has used the old value; the averaging
        // depends on both.
        prev = tap;
        line[w] = y;
        w = (w + 1) % line.size();
        add(out, at + i, vel * y * 0.8);
    }
}

// Three saws about 8 cents apart drift against each other for width, over a sine an octave below.
// The cutoff never moves, so the filter is set once outside the loop.
void pad(Mono& out, size_t at, double f, double len, double vel) {
    Osc a(0.1), b(0.4), c(0.7), s;
    Biquad lp;
    lp.lowpass(1100, 0.7);
    for (size_t i = 0; i < samples(len + 0.8); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = adsr(t, len, 0.25, 0.4, 0.8, 0.35);
        const double v = a.saw(f * 0.9954) + b.saw(f) + c.saw(f * 1.0046) + 0.8 * s.sine(f * 0.5);
        add(out, at + i, vel * env * lp.run(v) * 0.3);
    }
}

// Noise limited to the band from lo to hi Hz. The sound stops at seconds without a fade, so
// callers allow more than four decay times. Each sample draws from rng, so changing one hit's
// duration also changes the noise of later hits in that track.
void noiseHit(Mono& out, size_t at, double vel, Rng& rng, double lo, double hi, double attack, double tau,
              double seconds) {
    Biquad hp, lp;
    hp.highpass(lo, 0.7);
    lp.lowpass(hi, 0.7);
    for (size_t i = 0; i < samples(seconds); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::min(1.0, t / attack) * expDecay(t, tau);
        add(out, at + i, vel * env * lp.run(hp.run(rng.bi())));
    }
}

void drop(Mono& out, size_t at, double from, double to, double glide, double tau, double vel) {
    double phase = 0.0;
    for (size_t i = 0; i < samples(tau * 6.0); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The phase is summed in cycles, sample by sample, because the frequency moves;
        // multiplying the current frequency by t would bend the glide wrongly.
        phase += slide(from, to, t, glide) / kRate;
        add(out, at + i, vel * std::sin(kTwoPi * phase) * expDecay(t, tau) * std::min(1.0, t / 0.0015));
    }
}

// In these tables the first entry is the fundamental at full level, and the higher ones are weaker
// and die sooner, so they colour mainly the attack.
const std::vector<Partial> kMallet = {{1.0, 1.0, 1.0}, {4.0, 0.22, 0.15}, {9.2, 0.05, 0.04}};
const std::vector<Partial> kBox = {{1.0, 1.0, 1.0}, {2.0, 0.25, 0.4}, {3.0, 0.08, 0.2}};
const std::vector<Partial> kGlock = {{1.0, 1.0, 1.0}, {2.76, 0.25, 0.2}, {5.4, 0.08, 0.1}};
const std::vector<Partial> kTriangle = {{1.0, 1.0, 1.0}, {2.32, 0.5, 0.8}, {3.67, 0.35, 0.6}, {4.9, 0.2, 0.5}};

// Converts a note from steps to seconds and hertz and adds its sound to out from sample at. Noise
// continues from the track's generator, so repeated hits differ slightly.
void voice(Inst inst, Mono& out, size_t at, const Note& n, double stepSec, Rng& rng) {
    const double f = midiToHz(n.midi);
    const double len = n.length * stepSec;
    const double v = n.velocity;
    switch (inst) {
    // Higher notes ring shorter: the decay time is 0.45 s at 440 Hz and about 0.37 s at 880 Hz.
    case Inst::Marimba: partials(out, at, f, v, 0.45 * std::pow(440.0 / f, 0.3), len + 0.6, kMallet); break;
    case Inst::MusicBox: partials(out, at, f, v, 0.8, len + 1.4, kBox, 0.0012); break;
    case Inst::Glock: partials(out, at, f, v, 0.5, len + 1.0, kGlock); break;
    case Inst::SquareLead: squareLead(out, at, f, len, v); break;
    case Inst::PluckBass: pluckBass(out, at, f, len, v); break;
    case Inst::RoundBass: roundBass(out, at, f, len, v); break;
    case Inst::Uke: uke(out, at, f, len, v, rng); break;
    case Inst::Pad: pad(out, at, f, len, v); break;
    case Inst::Kick:
        // The falling tone is the body; the 20 ms noise burst after it adds the click of the
        // beater.
        drop(out, at, 150, 48, 0.03, 0.2, v);
        noiseHit(out, at, v * 0.3, rng, 800, 4000, 0.0005, 0.003, 0.02);
        break;
    case Inst::Snare:
        drop(out, at, 260, 185, 0.02, 0.06, v * 0.6);
        noiseHit(out, at, v * 0.8, rng, 900, 6500, 0.0008, 0.11, 0.5);
        break;
    case Inst::Brush: noiseHit(out, at, v * 0.6, rng, 1200, 5000, 0.008, 0.09, 0.4); break;
    case Inst::Clap:
        // Three short bursts at 0, 9 and 18 ms imitate several hands, and the longer one at 27 ms
        // is the tail.
        for (int k = 0; k < 3; ++k)
            noiseHit(out, at + samples(0.009 * k), v * 0.6, rng, 900, 3500, 0.0005, 0.006, 0.03);
        noiseHit(out, at + samples(0.027), v * 0.7, rng, 900, 3500, 0.0005, 0.08, 0.35);
        break;
    case Inst::Hat: noiseHit(out, at, v, rng, 6500, 11000, 0.0005, 0.022, 0.12); break;
    case Inst::OpenHat: noiseHit(out, at, v * 0.8, rng, 6000, 10500, 0.001, 0.2, 0.9); break;
    case Inst::Shaker: noiseHit(out, at, v, rng, 3500, 8000, 0.012, 0.035, 0.2); break;
    // The pitch falls from a fifth above the written note, so MIDI 55 glides from 294 Hz down to
    // 196 Hz.
    case Inst::Tom: drop(out, at, f * 1.5, f, 0.03, 0.2, v); break;
    case Inst::Woodblock: partials(out, at, f, v, 0.04, 0.25, {{1.0, 1.0, 1.0}, {2.43, 0.3, 0.5}}); break;
    case Inst::Triangle: partials(out, at, 2600.0, v, 0.9, 3.0, kTriangle); break;
    case Inst::Crash: noiseHit(out, at, v, rng, 4000, 9000, 0.002, 0.8, 3.5); break;
    }
}

// Renders each track to its own mono buffer, pans it into the mix and into the reverb sends, then
// runs one reverb for the whole piece. The same piece renders with the same noise every time, as
// the seeds are fixed.
Stereo render(const Piece& p) {
    const double stepSec = p.stepSeconds();
    const size_t length = samples(p.bars * p.barSteps * stepSec);
    // The extra six seconds hold notes and reverb that ring past the last bar, until wrapTail()
    // deals with them at the end.
    const size_t total = length + samples(6.0);
    Stereo dry{Mono(total, 0.0f), Mono(total, 0.0f)};
    Mono sendL(total, 0.0f), sendR(total, 0.0f);
    uint64_t seed = 1;
    for (const Track& tr : p.tracks) {
        Mono buf(total, 0.0f);
        // A generator per track means that editing one track's notes leaves the noise of the
        // others unchanged.
        Rng rng(seed++ * 7919);
        for (const Note& n : tr.notes) voice(tr.inst, buf, samples(n.step * stepSec), n, stepSec, rng);
        // Constant-power panning: the squares of both gains sum to one, so loudness holds across
        // the field. Pan 0 gives 0.707 on each side, and -1 gives the left side only.
        const double theta = (tr.pan + 1.0) * kPi / 4.0;
        const double gl = std::cos(theta) * tr.gain, gr = std::sin(theta) * tr.gain;
        for (size_t i = 0; i < total; ++i) {
            dry.l[i] += static_cast<float>(buf[i] * gl);
            dry.r[i] += static_cast<float>(buf[i] * gr);
            // The send is taken after gain and pan, so a quieter track also gets less reverb and
            // keeps its place in the room.
            sendL[i] += static_cast<float>(buf[i] * gl * tr.send);
            sendR[i] += static_cast<float>(buf[i] * gr * tr.send);
        }
    }
    Reverb room(p.room, 0.3);
    room.process(sendL, sendR, dry, 0.05);
    for (Mono* ch : {&dry.l, &dry.r}) {
        // Each channel needs its own filter, because the filter carries state from sample to
        // sample. The high-pass removes rumble below hearing.
        Biquad hp;
        hp.highpass(28, 0.7);
        for (float& v : *ch) v = static_cast<float>(hp.run(v));
    }
    // This comes after the filter so that the tail is filtered as a continuation of the music;
    // filtering afterwards would restart from rest at the loop point and could upset the seam.
    wrapTail(dry, length);
    return dry;
}

// ---- Scores ----------------------------------------------------------------------------------------------

int noteNumber(const std::string& name) {
    // Semitones above c, indexed from the letter a, so names must be lower case.
    static const int kPitch[] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
    int pc = kPitch[name[0] - 'a'];
    size_t i = 1;
    if (name[i] == '#')
        pc += 1, ++i;
    else if (name[i] == 'b')
        pc -= 1, ++i;
    // c5 is 12 * 6 + 0 = 72 and f#5 is 78. In bb5 the first b is the note and the second the flat,
    // giving 82. The octave must follow, as std::stoi throws without digits.
    return 12 * (std::stoi(name.substr(i)) + 1) + pc;
}

/// Adds a line written as "c5:4 e5:2 r:2 | ..." (note or rest, length in steps; bars marked with '|').
/// Returns the step after the line. Bar marks that fall off the bar grid are reported.
double line(Track& tr, double step, const std::string& text, int barSteps, double velocity, int transpose = 0) {
    // Notes are placed one after another from step, which counts from the start of the piece. The
    // returned step lets the next section continue where this one ended.
    std::istringstream in(text);
    std::string tok;
    double len = 4;
    int accent = 0;
    while (in >> tok) {
        if (tok == "|") {
            // Only a message: the notes after a wrong bar are still placed, shifted by the error.
            if (std::fmod(step, barSteps) != 0.0) std::fprintf(stderr, "bar line off the grid at step %g\n", step);
            accent = 0;
            continue;
        }
        const size_t colon = tok.find(':');
        // A token without a length repeats the previous one; before any is given it is 4 steps.
        if (colon != std::string::npos) len = std::stod(tok.substr(colon + 1));
        const std::string name = tok.substr(0, colon);
        if (name != "r") {
            // The first sounding note of a bar gets full velocity and the rest 88 percent. Rests
            // do not use up the accent.
            const double vel = velocity * (accent++ == 0 ? 1.0 : 0.88);
            tr.notes.push_back(Note{step, len, static_cast<double>(noteNumber(name) + transpose), vel});
        }
        step += len;
    }
    return step;
}

// The root is a pitch class from 0 (c) to 11 and the intervals are semitones above it; voicing()
// chooses the octaves.
struct Chord {
    int root;
    std::vector<int> intervals;
};

Chord chord(const std::string& sym) {
    // The capital root letter is turned into a note name so that noteNumber() can look it up: B
    // becomes b0, which is 23, or pitch class 11.
    Chord c{noteNumber(std::string(1, static_cast<char>(sym[0] - 'A' + 'a')) + "0") % 12, {0, 4, 7}};
    size_t i = 1;
    if (i < sym.size() && sym[i] == '#')
        c.root = (c.root + 1) % 12, ++i;
    else if (i < sym.size() && sym[i] == 'b')
        c.root = (c.root + 11) % 12, ++i;
    // The m has to be handled before the 7, because it replaces the whole triad; Em7 gives 0, 3,
    // 7, 10.
    if (i < sym.size() && sym[i] == 'm') c.intervals = {0, 3, 7}, ++i;
    if (i < sym.size() && sym[i] == '7') c.intervals.push_back(10);
    return c;
}

/// One segment of the harmony: a chord held from `step` for `length` steps.
struct Segment {
    double step;
    double length;
    Chord chord;
};

/// "G|Em|C D|..." : one or two chords a bar.
std::vector<Segment> progression(const std::string& text, int barSteps) {
    std::vector<Segment> out;
    std::istringstream bars(text);
    std::string bar;
    int index = 0;
    while (std::getline(bars, bar, '|')) {
        std::istringstream in(bar);
        std::vector<std::string> syms;
        std::string s;
        while (in >> s) syms.push_back(s);
        for (size_t k = 0; k < syms.size(); ++k) {
            // The chords of a bar share it equally: "C D" in 4/4 gives two segments of 8 steps, at
            // the start and the middle of the bar.
            const double len = static_cast<double>(barSteps) / static_cast<double>(syms.size());
            out.push_back(Segment{index * barSteps + k * len, len, chord(syms[k])});
        }
        // Counted even when a bar holds no chord, so later bars keep their place.
        ++index;
    }
    return out;
}

// Returns the note of pitch class pc from 5 below to 6 above around. For pc 0 near 41 the first
// candidate is 48, which is 7 too high, so 36 is returned. The double remainder is needed because
// % keeps a negative sign.
int nearest(int pc, int around) {
    int m = around + (((pc - around) % 12) + 12) % 12;
    if (m - around > 6) m -= 12;
    return m;
}

// Moving every tone close to center keeps successive chords in one register: around 65, F is 60 65
// 69 and C is 60 64 67. Strums and arpeggios rely on the ascending order.
std::vector<int> voicing(const Chord& c, int center) {
    std::vector<int> v;
    for (int iv : c.intervals) v.push_back(nearest(c.root + iv, center));
    std::sort(v.begin(), v.end());
    return v;
}

int barOf(const Segment& s, int barSteps) { return static_cast<int>(s.step) / barSteps; }

// One character is one step, and its symbol sets the velocity; other characters are rests. The
// pattern's length is not compared with barSteps, so a longer one would run into the next bar.
void hits(Track& tr, int bar, int barSteps, const std::string& pattern, double midi = 60) {
    for (size_t k = 0; k < pattern.size(); ++k) {
        double v = 0;
        switch (pattern[k]) {
        case 'X': v = 1.0; break;
        case 'x': v = 0.8; break;
        case 'o': v = 0.55; break;
        case '-': v = 0.35; break;
        default: break;
        }
        if (v > 0) tr.notes.push_back(Note{static_cast<double>(bar * barSteps + static_cast<int>(k)), 1, midi, v});
    }
}

// Each further string starts spreadSteps later and 8 percent softer; three notes get 1.0, 0.92 and
// 0.84 of vel.
void strum(Track& tr, double step, const std::vector<int>& notes, double len, double vel, double spreadSteps) {
    for (size_t k = 0; k < notes.size(); ++k)
        tr.notes.push_back(Note{step + spreadSteps * k, len, static_cast<double>(notes[k]), vel * (1.0 - 0.08 * k)});
}

// Main menu: F major, 112 beats a minute, 24 bars. A bouncy marimba tune over a little guitar and plucked bass.
Piece mainMenu() {
    Piece p{112, 16, 24, 0.82, {}};
    const int B = p.barSteps;
    const auto harmony = progression("F|Dm|Bb|C|F|Am|Bb C|F|Bb|C|Am|Dm|Gm|C|F Bb|C|F|Dm|Bb|C|F|Am|Bb|C", B);
    // Six bars shared by both versions of the tune, which add two bars each to make eight.
    const std::string a1 = "f5:2 a5:2 c6:4 a5:2 c6:2 d6:2 c6:2 | a5:6 f5:2 d5:4 r:4 | "
                           "d5:2 f5:2 bb5:4 a5:2 bb5:2 d6:2 bb5:2 | c6:6 g5:2 e5:4 g5:4 | "
                           "f5:2 a5:2 c6:4 f6:4 e6:2 d6:2 | e6:4 c6:4 a5:4 c6:2 a5:2 | ";
    const std::string a = a1 + "bb5:2 a5:2 g5:2 f5:2 e5:2 f5:2 g5:4 | f5:8 r:4 c5:2 e5:2 |";
    const std::string b = "f5:4 d6:4 c6:2 bb5:2 a5:4 | g5:4 e6:4 d6:2 c6:2 bb5:4 | a5:2 c6:2 e6:4 d6:2 c6:2 a5:4 | "
                          "d6:6 a5:2 f5:8 | g5:2 bb5:2 d6:4 c6:2 bb5:2 g5:4 | e5:2 g5:2 c6:4 bb5:2 g5:2 e5:4 | "
                          "a5:4 c6:4 bb5:4 d6:4 | c6:4 d6:2 e6:2 g6:8 |";
    // Ends on C with the pickup c5 e5, which leads into the f5 at the start of the loop.
    const std::string a3 = a1 + "bb5:2 a5:2 g5:2 f5:2 d6:4 c6:4 | c6:8 r:4 c5:2 e5:2 |";

    Track& lead = p.track(Inst::Marimba, 0.9, 0.0, 0.3);
    double at = line(lead, 0, a, B, 0.9);
    at = line(lead, at, b, B, 0.9);
    line(lead, at, a3, B, 0.95);
    Track& sparkle = p.track(Inst::Glock, 0.1, 0.25, 0.5);
    // Doubles the last eight bars an octave up; the start step must match where the lead enters
    // a3.
    line(sparkle, 16.0 * B, a3, B, 0.8, 12);

    Track& bass = p.track(Inst::PluckBass, 0.55, 0.0, 0.05);
    Track& guitar = p.track(Inst::Uke, 0.35, 0.35, 0.25);
    Track& warm = p.track(Inst::Pad, 0.16, -0.3, 0.5);
    for (const Segment& s : harmony) {
        const int root = nearest(s.chord.root, 41);
        const int fifth = root + 7;
        // The full-bar pattern reaches step 14, so a half-bar chord needs the shorter one to stay
        // within its 8 steps.
        if (s.length == B) {
            for (auto [off, m, len] :
                 {std::tuple{0, root, 3}, {6, root, 2}, {8, fifth, 3}, {12, root + 12, 2}, {14, fifth, 2}})
                bass.notes.push_back(Note{s.step + off, static_cast<double>(len), static_cast<double>(m), 0.9});
        } else {
            bass.notes.push_back(Note{s.step, 3, static_cast<double>(root), 0.9});
            bass.notes.push_back(Note{s.step + 6, 2, static_cast<double>(fifth), 0.8});
        }
        // Steps 2, 6, 10 and 14 fall between the beats, which gives the bounce against the kick.
        for (double off = 2; off < s.length; off += 4)
            strum(guitar, s.step + off, voicing(s.chord, 65), 1.5, 0.8, 0.35);
        const int bar = barOf(s, B);
        // The pad plays only under the middle eight bars, and stops half a step early to separate
        // the chords.
        if (bar >= 8 && bar < 16)
            for (int m : voicing(s.chord, 60)) warm.notes.push_back(Note{s.step, s.length - 0.5, double(m), 0.8});
    }

    Track& kick = p.track(Inst::Kick, 0.7, 0.0, 0.05);
    Track& snare = p.track(Inst::Snare, 0.22, 0.05, 0.2);
    Track& shaker = p.track(Inst::Shaker, 0.16, 0.45, 0.15);
    Track& block = p.track(Inst::Woodblock, 0.3, -0.45, 0.25);
    Track& tom = p.track(Inst::Tom, 0.45, -0.15, 0.2);
    for (int bar = 0; bar < p.bars; ++bar) {
        // The last bar of each eight-bar section (7, 15 and 23) thins the kick and makes way for
        // three falling toms.
        const bool fill = bar % 8 == 7;
        hits(kick, bar, B, fill ? "x.......x......." : "x.......x.o.....");
        hits(snare, bar, B, fill ? "....o.......-.o." : "....o.......o...");
        hits(shaker, bar, B, "-.o.-.o.-.o.-.o.");
        if (bar % 2 == 1 && !fill) hits(block, bar, B, "..............o.", bar % 4 == 1 ? 84 : 79);
        if (fill) {
            tom.notes.push_back(Note{bar * B + 8.0, 1, 55, 0.8});
            tom.notes.push_back(Note{bar * B + 10.0, 1, 52, 0.8});
            tom.notes.push_back(Note{bar * B + 12.0, 1, 48, 0.9});
        }
    }
    return p;
}

// Grass world: G major, 126 beats a minute, 28 bars. A four-bar intro, then a soft square lead with a bouncing
// octave bass, a little guitar on the off-beats and a full kit.
Piece earth() {
    Piece p{126, 16, 28, 0.8, {}};
    const int B = p.barSteps;
    const auto harmony = progression("G|C|G|D|G|Em|C|D|G|Em|C D|G|C|D|Bm|Em|C|D|Em C|D|G|Em|C|D|G|Em|C D|D", B);
    // Seven bars; each use adds its own eighth, a held g5 the first time and a run down to f#5 at
    // the end, leading back to the opening G chord.
    const std::string a1 = "d5:2 g5:2 b5:2 g5:2 d6:4 b5:4 | c6:2 b5:2 a5:2 g5:2 e5:4 g5:4 | "
                           "e5:2 g5:2 c6:4 e6:2 d6:2 c6:4 | d6:6 c6:2 a5:8 | "
                           "b5:2 d6:2 g6:4 f#6:2 e6:2 d6:4 | e6:2 d6:2 b5:4 g5:2 a5:2 b5:4 | "
                           "c6:4 e6:4 d6:2 c6:2 a5:4 | ";
    const std::string b = "g5:4 e5:2 g5:2 c6:4 e6:4 | f#6:4 e6:2 d6:2 a5:8 | b5:2 d6:2 f#6:4 e6:2 d6:2 b5:4 | "
                          "g5:4 b5:4 e6:8 | e6:2 d6:2 c6:2 b5:2 c6:4 g5:4 | a5:2 b5:2 c6:2 d6:2 f#6:4 a6:4 | "
                          "g6:4 e6:4 c6:4 e6:4 | d6:8 a5:4 f#5:4 |";

    Track& lead = p.track(Inst::SquareLead, 0.36, 0.0, 0.25);
    // The lead enters after the four-bar intro, at step 64; the sections then begin at bars 12 and
    // 20, the numbers tested in the loops below.
    double at = line(lead, 4.0 * B, a1 + "g5:8 r:8 |", B, 0.9);
    at = line(lead, at, b, B, 0.9);
    line(lead, at, a1 + "d6:4 c6:4 b5:2 a5:2 f#5:4 |", B, 0.95);
    Track& octaveBelow = p.track(Inst::Marimba, 0.45, 0.3, 0.3);
    line(octaveBelow, 20.0 * B, a1 + "d6:4 c6:4 b5:2 a5:2 f#5:4 |", B, 0.7, -12);

    Track& arp = p.track(Inst::Marimba, 0.5, -0.35, 0.3);
    Track& bass = p.track(Inst::PluckBass, 0.5, 0.0, 0.05);
    Track& guitar = p.track(Inst::Uke, 0.32, 0.4, 0.25);
    Track& warm = p.track(Inst::Pad, 0.14, -0.2, 0.5);
    for (const Segment& s : harmony) {
        const int bar = barOf(s, B);
        const int root = nearest(s.chord.root, 43);
        for (double off = 0; off < s.length; off += 2) {
            const int k = static_cast<int>(off) / 2;
            int m = k % 2 ? root + 12 : root;
            // On step 12 of a full bar the fifth replaces the root; half-bar chords never get that
            // far.
            if (s.length == B && k == 6) m = root + 7;
            bass.notes.push_back(Note{s.step + off, 1.6, static_cast<double>(m), k % 2 ? 0.75 : 0.9});
        }
        const bool intro = bar < 4, section_b = bar >= 12 && bar < 20;
        if (intro || section_b) {
            const std::vector<int> tones = voicing(s.chord, 67);
            // Indices of 3 and more repeat the triad an octave up. G around 67 is 62 67 71, so a
            // bar plays 62 67 71 74 79 74 71 67.
            const int order[] = {0, 1, 2, 3, 4, 3, 2, 1};
            for (double off = 0; off < s.length; off += 2) {
                const int k = order[static_cast<int>(off) / 2];
                const double m = tones[k % 3] + 12 * (k / 3);
                arp.notes.push_back(Note{s.step + off, 2, m, intro ? 0.85 : 0.55});
            }
        }
        // Three textures: long strums on beats 2 and 4 in the middle section, short off-beat ones
        // from bar 2 elsewhere, and no guitar in the first two bars.
        if (section_b) {
            for (double off = 4; off < s.length; off += 8)
                strum(guitar, s.step + off, voicing(s.chord, 64), 3, 0.8, 0.4);
            for (int m : voicing(s.chord, 60)) warm.notes.push_back(Note{s.step, s.length - 0.5, double(m), 0.8});
        } else if (bar >= 2) {
            for (double off = 2; off < s.length; off += 4)
                strum(guitar, s.step + off, voicing(s.chord, 64), 1.5, 0.8, 0.3);
        }
    }

    Track& kick = p.track(Inst::Kick, 0.75, 0.0, 0.05);
    Track& snare = p.track(Inst::Snare, 0.32, 0.05, 0.2);
    Track& clap = p.track(Inst::Clap, 0.2, -0.1, 0.3);
    Track& hat = p.track(Inst::Hat, 0.13, 0.35, 0.1);
    Track& open = p.track(Inst::OpenHat, 0.08, 0.35, 0.2);
    Track& tom = p.track(Inst::Tom, 0.45, -0.2, 0.2);
    Track& crash = p.track(Inst::Crash, 0.07, -0.3, 0.3);
    for (int bar = 0; bar < p.bars; ++bar) {
        const bool b = bar >= 12 && bar < 20;
        const bool fill = bar % 8 == 3;
        hits(kick, bar, B, bar < 2 ? "x.......x......." : b ? "x.....x.x.....x." : "x.....x.x.......");
        if (bar >= 2) {
            if (bar == 3 || bar == 19)
                hits(snare, bar, B, "....x.......xoxX");
            else if (bar == 11)
                hits(snare, bar, B, "....x...........");
            else if (bar == 27)
                hits(snare, bar, B, "....x..........X");
            else
                hits(snare, bar, B, "....x.......x...");
        }
        if (b) hits(clap, bar, B, "....x.......x...");
        hits(hat, bar, B, b ? "o-x-o-x-o-x-o-x-" : "o.x.o.x.o.x.o.x.");
        if (bar >= 20 && !fill) hits(open, bar, B, "..............o.");
        // The toms fill steps 8 to 14, which the snare patterns of these two bars leave free.
        if (bar == 11 || bar == 27) {
            const double toms[] = {57, 55, 52, 48};
            for (int k = 0; k < 4; ++k) tom.notes.push_back(Note{bar * B + 8.0 + 2 * k, 1, toms[k], 0.85});
        }
        // Marks the start of each section after the intro; the loop start has no crash.
        if (bar == 4 || bar == 12 || bar == 20) crash.notes.push_back(Note{bar * 1.0 * B, 1, 60, 1.0});
    }
    return p;
}

// Ice world: D major, a skating waltz in 3/4 at 126 beats a minute, 36 bars. A music box over oom-pah-pah chords,
// a soft pad and glittering bells.
Piece ice() {
    Piece p{126, 12, 36, 0.86, {}};
    const int B = p.barSteps;
    // 36 bars in sections of 8, 8, 8, 8 and 4, matching a, a2, b, a and tag in the lead.
    const auto harmony = progression("D|Bm|G|A|D|F#m|G|A|D|Bm|G|A|Bm|G|A|D|G|A|F#m|Bm|Em|A|G|A|"
                                     "D|Bm|G|A|D|F#m|G|A|D|G|Em|A",
                                     B);
    const std::string a = "f#5:4 a5:4 d6:4 | c#6:2 d6:2 b5:8 | g5:4 b5:4 d6:4 | e6:6 d6:2 c#6:4 | "
                          "d6:4 f#6:4 a6:4 | g6:2 f#6:2 e6:4 c#6:4 | d6:2 c#6:2 b5:4 g5:4 | a5:8 r:4 |";
    const std::string a2 = "f#5:4 a5:4 d6:4 | c#6:2 d6:2 f#6:8 | e6:2 d6:2 b5:4 d6:4 | c#6:6 b5:2 a5:4 | "
                           "b5:4 d6:4 f#6:4 | g6:4 f#6:2 e6:2 d6:4 | e6:4 a5:4 c#6:4 | d6:8 r:4 |";
    const std::string b = "b5:2 c#6:2 d6:2 e6:2 d6:4 | c#6:2 d6:2 e6:2 f#6:2 e6:4 | f#6:4 e6:2 c#6:2 a5:4 | "
                          "b5:2 d6:2 f#6:4 b6:4 | g6:4 e6:2 b5:2 g5:4 | a5:2 c#6:2 e6:4 a6:4 | "
                          "g6:2 f#6:2 e6:2 d6:2 b5:4 | c#6:4 e6:4 a5:4 |";
    // Four closing bars that end on A, the dominant, so the loop returns naturally to D.
    const std::string tag = "d6:4 a5:4 f#5:4 | g5:4 b5:4 d6:4 | e6:4 g6:2 f#6:2 e6:4 | c#6:4 e5:4 a5:4 |";

    Track& lead = p.track(Inst::MusicBox, 0.75, 0.0, 0.4);
    double at = line(lead, 0, a, B, 0.9);
    at = line(lead, at, a2, B, 0.9);
    at = line(lead, at, b, B, 0.95);
    at = line(lead, at, a, B, 0.95);
    line(lead, at, tag, B, 0.9);
    Track& body = p.track(Inst::Marimba, 0.35, -0.25, 0.3);
    line(body, 8.0 * B, a2, B, 0.8, -12);
    line(body, 24.0 * B, a, B, 0.8, -12);

    Track& bass = p.track(Inst::RoundBass, 0.6, 0.0, 0.08);
    Track& pahs = p.track(Inst::Uke, 0.3, 0.35, 0.3);
    Track& warm = p.track(Inst::Pad, 0.13, -0.3, 0.6);
    Track& glitter = p.track(Inst::Glock, 0.09, 0.45, 0.6);
    for (const Segment& s : harmony) {
        const int bar = barOf(s, B);
        const int root = nearest(s.chord.root, 43);
        bass.notes.push_back(Note{s.step, 4, static_cast<double>(root), 0.95});
        if (bar >= 16 && bar < 24) bass.notes.push_back(Note{s.step + 8, 2, static_cast<double>(root + 7), 0.5});
        // The bass takes the first beat and these chords the second and third, at steps 4 and 8.
        for (double off : {4.0, 8.0}) strum(pahs, s.step + off, voicing(s.chord, 62), 1.2, 0.75, 0.25);
        for (int m : voicing(s.chord, 57))
            warm.notes.push_back(Note{s.step, s.length - 0.5, double(m), bar >= 16 && bar < 24 ? 0.9 : 0.6});
        if (bar >= 16 && bar < 32) {
            const std::vector<int> tones = voicing(s.chord, 86);
            // Six notes of two steps fill a whole 3/4 bar, so this relies on the harmony having
            // one chord per bar; half-bar chords would overlap.
            const int order[] = {0, 1, 2, 3, 2, 1};
            for (int k = 0; k < 6; ++k) {
                const int idx = order[k];
                glitter.notes.push_back(Note{s.step + 2.0 * k, 2, double(tones[idx % 3] + 12 * (idx / 3)), 0.7});
            }
        }
    }

    Track& kick = p.track(Inst::Kick, 0.5, 0.0, 0.05);
    Track& brush = p.track(Inst::Brush, 0.22, -0.1, 0.3);
    Track& shaker = p.track(Inst::Shaker, 0.14, 0.4, 0.2);
    Track& ting = p.track(Inst::Triangle, 0.05, -0.4, 0.5);
    Track& block = p.track(Inst::Woodblock, 0.22, -0.4, 0.3);
    for (int bar = 0; bar < p.bars; ++bar) {
        hits(kick, bar, B, "x...........");
        hits(brush, bar, B, "....-...-...");
        hits(shaker, bar, B, "o.-.o.-.o.-.");
        if (bar % 8 == 0) hits(ting, bar, B, "X...........");
        // These bars lead into the middle section, the return of the tune and the loop start.
        if (bar == 15 || bar == 23 || bar == 35) hits(block, bar, B, "....o.o.x.x.", 86);
    }
    return p;
}

// Both flags are read by the caller: stereo selects the two-channel data, and loop makes the tool
// report the step across the seam.
Sound music(const Piece& p) {
    Sound s;
    s.stereo = true;
    s.loop = true;
    s.both = render(p);
    return s;
}

} // namespace

// The lambdas compose and render only when called, so listing the recipes is cheap and unselected
// pieces cost nothing. The shared -13 is the peak level in dB that the caller normalizes each
// piece to.
std::vector<Recipe> musicRecipes() {
    return {
        {"Music_MainMenu", "music", -13.0, [] { return music(mainMenu()); }},
        {"Music_Earth", "music", -13.0, [] { return music(earth()); }},
        {"Music_Ice", "music", -13.0, [] { return music(ice()); }},
    };
}

} // namespace synth
