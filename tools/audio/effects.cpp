// The game's sound effects and its three engine and drill loops. Friendly and round: sine bodies,
// low-passed noise, pitch drops for weight, and nothing brighter than it needs to be.

#include "sounds.h"

#include <algorithm>

namespace synth {

namespace {

Mono blank(double seconds) { return Mono(samples(seconds), 0.0f); }

// Mixes into what is there and drops samples outside the buffer, so a voice may ring past the end
// without its own bounds check.
void add(Mono& x, size_t i, double v) {
    if (i < x.size()) x[i] = static_cast<float>(x[i] + v);
}

/// A struck bar or small bell: a few partials, the higher ones dying sooner.
struct Partial {
    // `ratio` multiplies the struck frequency and `tauScale` the strike's decay time: with tau
    // 0.3, a tauScale of 0.18 gives that partial 0.054 s.
    double ratio, amp, tauScale;
};

void strike(Mono& x, double at, double freq, double amp, double tau, const std::vector<Partial>& partials) {
    const size_t start = samples(at);
    // After seven time constants the decay is down to about 0.0009, so stopping there makes no
    // audible step.
    const size_t n = samples(tau * 7.0);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double attack = std::min(1.0, t / 0.0015);
        double v = 0.0;
        for (const Partial& p : partials) {
            // Partials above 19845 Hz are left out, since past half the sample rate they would
            // fold back as false lower tones.
            if (freq * p.ratio > kRate * 0.45) continue;
            v += p.amp * std::sin(kTwoPi * freq * p.ratio * t) * expDecay(t, tau * p.tauScale);
        }
        add(x, start + i, amp * attack * v);
    }
}

const std::vector<Partial> kGlass = {{1.0, 1.0, 1.0}, {2.0, 0.3, 0.45}, {3.01, 0.1, 0.25}};
// The upper partials fade within a fraction of the base tone's time, leaving a bright tap followed
// by a nearly pure sine.
const std::vector<Partial> kMallet = {{1.0, 1.0, 1.0}, {4.0, 0.22, 0.18}, {9.2, 0.05, 0.05}};
const std::vector<Partial> kMetal = {{1.0, 1.0, 1.0}, {2.0, 0.35, 0.7}, {2.76, 0.3, 0.55}, {5.4, 0.12, 0.3}};

/// A short burst of band-passed noise: a grain of dirt, a tick, a coin's edge.
void grain(Mono& x, double at, double freq, double q, double amp, double tau, Rng& rng) {
    // A new filter for each grain starts from silence, so overlapping grains do not disturb each
    // other. The noise comes from the caller's generator, which moves on by one draw per sample.
    Biquad bp;
    bp.bandpass(freq, q);
    const size_t start = samples(at);
    const size_t n = samples(tau * 6.0);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The half-millisecond ramp starts at zero, so the burst enters without a step.
        add(x, start + i, amp * bp.run(rng.bi()) * expDecay(t, tau) * std::min(1.0, t / 0.0005));
    }
}

/// A low sine whose pitch falls: the weight of every thump, knock and boom.
void thump(Mono& x, double at, double fromHz, double toHz, double glide, double amp, double tau) {
    const size_t start = samples(at);
    const size_t n = samples(tau * 7.0);
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The phase is summed sample by sample because the frequency changes; multiplying the
        // current frequency by t would bend the pitch wrongly. Sliding from 320 to 95 Hz with
        // glide 0.035, the pitch is about 178 Hz after 35 ms.
        phase += slide(fromHz, toHz, t, glide) / kRate;
        add(x, start + i, amp * std::sin(kTwoPi * phase) * expDecay(t, tau) * std::min(1.0, t / 0.002));
    }
}

// Dividing by tanh(drive) keeps -1 and 1 in place while lifting what lies between: 0.5 at drive
// 1.4 becomes about 0.68. `drive` must not be zero.
double soft(double v, double drive) { return std::tanh(v * drive) / std::tanh(drive); }

void saturate(Mono& x, double drive) {
    // Shaping relative to the peak makes the amount of saturation independent of the mix's level,
    // and multiplying by the peak afterwards restores that level. A silent buffer returns early,
    // before the division.
    const double p = peak(x);
    if (p <= 0) return;
    for (float& v : x) v = static_cast<float>(soft(v / p, drive) * p);
}

/// Finishes a one-shot: no offset, the silent end cut 60 dB below its peak, soft edges.
Sound effect(Mono x) {
    // The offset goes first: a constant left in the tail could stay above the floor and keep
    // trimTail from cutting anything.
    removeDc(x);
    // The floor works out as a thousandth of the peak, so a peak of 0.8 cuts below 0.0008. The
    // 1e-9 keeps log10 away from zero for a silent buffer.
    trimTail(x, 20.0 * std::log10(std::max(peak(x), 1e-9)) - 60.0);
    fadeEnds(x, 0.0005, 0.02);
    Sound s;
    s.mono = std::move(x);
    return s;
}

Sound buttonClick() {
    Mono x = blank(0.1);
    // Each sound has its own generator with a fixed seed, so its noise does not depend on which
    // sounds were rendered before it.
    Rng rng(11);
    Biquad bp;
    bp.bandpass(3000, 1.0);
    double phase = 0.0;
    for (size_t i = 0; i < x.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += slide(1500, 640, t, 0.012) / kRate;
        const double env = std::min(1.0, t / 0.0012) * expDecay(t, 0.016);
        const double tone = std::sin(kTwoPi * phase) + 0.22 * std::sin(2.0 * kTwoPi * phase);
        // The noise dies in about 2 ms and the tone in 16 ms, so the noise is heard only as the
        // edge of the click.
        x[i] = static_cast<float>(tone * env + 0.5 * bp.run(rng.bi()) * expDecay(t, 0.0018));
    }
    return effect(x);
}

Sound foundNewItem() {
    Mono x = blank(0.7);
    Rng rng(12);
    strike(x, 0.0, midiToHz(88), 0.75, 0.09, kGlass);  // E6
    strike(x, 0.055, midiToHz(95), 1.0, 0.15, kGlass); // B6
    Biquad hp;
    hp.highpass(6000, 0.7);
    for (size_t i = 0; i < samples(0.3); ++i) {
        // Time is shifted by 50 ms, just before the second note. The filter already runs during
        // the wait, but its output is multiplied by zero until t passes 0.
        const double t = static_cast<double>(i) / kRate - 0.05;
        x[i] = static_cast<float>(x[i] + 0.06 * hp.run(rng.bi()) * expDecay(t, 0.06) * (t > 0 ? 1.0 : 0.0));
    }
    return effect(x);
}

Sound hit() {
    Mono x = blank(0.5);
    Rng rng(13);
    thump(x, 0.0, 320, 95, 0.035, 1.0, 0.09);
    OnePole lp;
    lp.cutoff(900);
    double phase = 0.0;
    for (size_t i = 0; i < x.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch wobbles by up to 7 percent around 430 Hz, eleven times a second, and settles
        // as the wobble decays.
        phase += 430.0 * (1.0 + 0.07 * std::sin(kTwoPi * 11.0 * t) * expDecay(t, 0.15)) / kRate;
        const double boing = 0.33 * std::sin(kTwoPi * phase) * expDecay(t, 0.11) * std::min(1.0, t / 0.004);
        const double knock = 0.9 * lp.run(rng.bi()) * expDecay(t, 0.02);
        x[i] = static_cast<float>(x[i] + boing + knock);
    }
    // Saturating after the layers are mixed shapes thump, boing and knock together as one body.
    saturate(x, 1.4);
    return effect(x);
}

Sound stoneFall() {
    Mono x = blank(0.9);
    Rng rng(14);
    thump(x, 0.0, 140, 48, 0.05, 1.0, 0.16);
    Biquad lp;
    for (size_t i = 0; i < x.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The filter is redesigned for each sample as its cutoff falls. A redesign replaces only
        // the coefficients and keeps the filter's memory, so the sweep runs on without clicks.
        lp.lowpass(slide(2400, 380, t, 0.08), 0.7);
        x[i] = static_cast<float>(x[i] + 0.8 * lp.run(rng.bi()) * expDecay(t, 0.09) * std::min(1.0, t / 0.002));
    }
    for (int k = 0; k < 16; ++k) {
        // The power crowds the debris towards the start: a draw of 0.5 lands at about 0.23 s
        // instead of 0.29 s.
        const double at = 0.04 + 0.5 * std::pow(rng.uni(), 1.4);
        // Later pieces are quieter, but never below 0.15: the latest, at 0.54 s, would otherwise
        // get 0.1.
        const double fade = std::max(0.15, 1.0 - at / 0.6);
        grain(x, at, rng.range(700, 2400), 4.0, rng.range(0.35, 0.7) * fade, 0.012, rng);
        thump(x, at, rng.range(380, 700), rng.range(250, 350), 0.02, 0.18 * fade, 0.02);
    }
    saturate(x, 1.3);
    return effect(x);
}

Sound throwItem() {
    Mono x = blank(0.5);
    Rng rng(15);
    Biquad bp;
    double phase = 0.0;
    for (size_t i = 0; i < x.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Both halves equal 1 at 0.15 s, so the swell passes into the decay without a jump.
        const double env = t < 0.15 ? (t / 0.15) * (t / 0.15) : expDecay(t - 0.15, 0.07);
        // Rises to 1 at 0.2 s and returns to 0 at 0.4 s, carrying the noise band from 350 up to
        // 2250 Hz and back, and the tone from 250 to 700 Hz and back.
        const double hump = std::sin(kPi * std::min(t / 0.4, 1.0));
        bp.bandpass(350.0 + 1900.0 * hump * hump, 1.8);
        phase += (250.0 + 450.0 * hump) / kRate;
        x[i] = static_cast<float>(env * (bp.run(rng.bi()) + 0.12 * std::sin(kTwoPi * phase)));
    }
    Biquad soften;
    soften.lowpass(5000, 0.7);
    for (float& v : x) v = static_cast<float>(soften.run(v));
    return effect(x);
}

/// A soft square-and-triangle voice for the little tunes of warnings and refusals.
void beep(Mono& x, double at, double freq, double length, double amp, double bendSemitones) {
    Osc a, b;
    Biquad lp, soften;
    lp.lowpass(1500, 0.7);
    soften.lowpass(2600, 0.7);
    const size_t start = samples(at);
    // The extra 0.15 s is six release time constants, enough for the note to die away before the
    // loop stops.
    const size_t n = samples(length + 0.15);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The bend grows over the note and holds through the release: -0.7 semitones takes 311 Hz
        // down to about 299 Hz.
        const double f = freq * std::pow(2.0, bendSemitones * std::min(t / length, 1.0) / 12.0);
        const double env = adsr(t, length, 0.005, 0.05, 0.75, 0.025);
        const double v = 0.6 * a.triangle(f) + 0.25 * lp.run(b.pulse(f, 0.5)) + 0.2 * std::sin(kTwoPi * 2.0 * f * t);
        add(x, start + i, amp * env * soften.run(v));
    }
}

Sound unavailable() {
    Mono x = blank(0.5);
    beep(x, 0.0, midiToHz(67), 0.1, 1.0, 0.0);    // G4
    // Starts while the first note's release is still being written; both are added, so the notes
    // overlap without a gap.
    beep(x, 0.14, midiToHz(63), 0.17, 1.0, -0.7); // E flat 4, sagging
    return effect(x);
}

Sound lowFuel() {
    Mono x = blank(0.6);
    beep(x, 0.0, midiToHz(83), 0.11, 1.0, 0.0);  // B5
    beep(x, 0.16, midiToHz(78), 0.16, 1.0, 0.0); // F sharp 5
    return effect(x);
}

/// The shared boom: a falling sub, a noise body whose filter closes, and crackles.
void boom(Mono& x, double size, Rng& rng) {
    // `size` stretches the times, not the pitches or levels: at 0.8 the sub decays with 0.28 s
    // instead of 0.35 s.
    thump(x, 0.0, 110, 38, 0.12 * size, 1.0, 0.35 * size);
    Biquad lp1, lp2, rumble;
    rumble.lowpass(120, 0.7);
    for (size_t i = 0; i < x.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double cutoff = slide(3400, 240, t, 0.25 * size);
        // Two equal filters in series double the slope, so the noise darkens more firmly as the
        // cutoff closes from 3400 towards 240 Hz.
        lp1.lowpass(cutoff, 0.7);
        lp2.lowpass(cutoff, 0.7);
        const double env = std::min(1.0, t / 0.004) * (0.55 * expDecay(t, 0.12) + 0.45 * expDecay(t, 0.5 * size));
        const double body = lp2.run(lp1.run(rng.bi())) * env * 1.1;
        const double low = rumble.run(rng.bi()) * expDecay(t, 0.7 * size) * 2.2;
        x[i] = static_cast<float>(x[i] + body + low);
    }
    for (int k = 0; k < 28; ++k) {
        // Crackles crowd towards the start and end by 0.7 * size. The level below divides by 0.8 *
        // size, so even the last one keeps an eighth of its strength.
        const double at = 0.7 * size * std::pow(rng.uni(), 1.8);
        grain(x, at, rng.range(1200, 3600), 3.0, 0.35 * (1.0 - at / (0.8 * size)), 0.004, rng);
    }
}

Sound explosionBig() {
    Mono x = blank(2.0);
    Rng rng(16);
    boom(x, 1.0, rng);
    saturate(x, 1.6);
    // This low-pass comes after the saturation because the saturation adds new high overtones,
    // which it softens.
    OnePole lp;
    lp.cutoff(6000);
    for (float& v : x) v = static_cast<float>(lp.run(v));
    return effect(x);
}

Sound explosionEnd() {
    Mono x = blank(2.4);
    Rng rng(17);
    boom(x, 0.8, rng);
    saturate(x, 1.5);
    // A sad cartoon slide down after the bang.
    Osc a, b;
    Biquad lp;
    lp.lowpass(1600, 0.7);
    const size_t start = samples(0.28);
    const double length = 1.0;
    for (size_t i = 0; i < samples(length + 0.1); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double u = std::min(t / length, 1.0);
        // The slide covers 2.3 octaves, from 540 Hz to about 110 Hz, with a vibrato of 3.5 percent
        // on top. `u` stops at 1, so the last 0.1 s stays on the low note.
        const double f = 540.0 * std::pow(2.0, -2.3 * u) * (1.0 + 0.035 * std::sin(kTwoPi * 7.0 * t));
        const double env = std::min(1.0, t / 0.03) * (t < 0.8 ? 1.0 : expDecay(t - 0.8, 0.08));
        add(x, start + i, 0.32 * env * lp.run(0.5 * a.pulse(f, 0.4) + 0.5 * b.triangle(f)));
    }
    for (int k = 0; k < 5; ++k) strike(x, rng.range(0.12, 0.7), rng.range(2000, 3400), 0.09, 0.07, kMetal);
    OnePole smooth;
    smooth.cutoff(7000);
    for (float& v : x) v = static_cast<float>(smooth.run(v));
    return effect(x);
}

Sound sellBuy() {
    Mono x = blank(1.1);
    Rng rng(18);
    // A noise tick and a very short thump share the start and form the click; the two bell notes
    // follow 45 and 105 ms later.
    grain(x, 0.0, 2400, 1.5, 1.0, 0.012, rng);
    thump(x, 0.0, 1300, 1100, 0.01, 0.4, 0.008);
    strike(x, 0.045, midiToHz(91), 0.5, 0.3, kMetal);   // G6
    strike(x, 0.105, midiToHz(96), 0.55, 0.38, kMetal); // C7
    for (int k = 0; k < 6; ++k) strike(x, rng.range(0.12, 0.45), rng.range(3000, 5000), 0.08, 0.035, kGlass);
    return effect(x);
}

Sound unlock() {
    Mono x = blank(1.9);
    Rng rng(19);
    const int arp[] = {72, 76, 79, 84, 88}; // C5 E5 G5 C6 E6
    // Notes start 65 ms apart, the last at 0.26 s, so the chord at 0.33 s falls about where a
    // sixth note would.
    for (int k = 0; k < 5; ++k) strike(x, 0.065 * k, midiToHz(arp[k]), 0.55, 0.3, kMallet);
    const int chord[] = {84, 88, 91};
    for (int k = 0; k < 3; ++k) {
        const double f = midiToHz(chord[k]);
        const size_t start = samples(0.33);
        for (size_t i = 0; i < samples(1.5); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double env = std::min(1.0, t / 0.02) * expDecay(t, 0.45);
            // The level swings between 0.75 and 1. Adding `k` shifts each chord note's swing by
            // one radian, so the three do not pulse together.
            const double trem = 1.0 - 0.25 * (0.5 + 0.5 * std::sin(kTwoPi * 6.0 * t + k));
            const double v = std::sin(kTwoPi * f * t) + 0.2 * std::sin(kTwoPi * 2.0 * f * t);
            add(x, start + i, 0.2 * env * trem * v);
        }
    }
    Biquad bp;
    for (size_t i = 0; i < samples(0.5); ++i) {
        const double t = static_cast<double>(i) / kRate;
        bp.bandpass(slide(500, 4500, t, 0.2), 1.5);
        // A half sine, squared below, is zero at both ends, so the rising sweep of noise enters
        // and leaves without an edge.
        const double env = std::sin(kPi * std::min(t / 0.5, 1.0));
        add(x, i, 0.3 * env * env * bp.run(rng.bi()));
    }
    for (int k = 0; k < 8; ++k) strike(x, rng.range(0.35, 1.1), rng.range(3000, 5500), 0.06, 0.03, kGlass);
    return effect(x);
}

/// A warm brass-like voice: two detuned saws through a filter that opens with the note.
void brass(Mono& x, double at, double freq, double length, double amp) {
    // Different starting phases keep the two saws from beginning in step, and the 0.4 percent
    // detuning used below makes them beat slowly, about twice a second at C5.
    Osc a(0.0), b(0.37);
    Biquad lp;
    const size_t start = samples(at);
    for (size_t i = 0; i < samples(length + 0.4); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = adsr(t, length, 0.012, 0.15, 0.7, 0.12);
        // The cutoff follows the envelope as well as its own opening, so a note brightens on its
        // attack and closes back towards 500 Hz as it is released.
        lp.lowpass(500.0 + 2600.0 * std::min(1.0, t / 0.03) * (0.6 + 0.4 * expDecay(t, 0.2)) * env, 0.8);
        // Vibrato grows in over 0.3 s, so the short notes stay almost straight and only held ones
        // sing.
        const double vib = 1.0 + 0.004 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.3);
        const double v = lp.run(a.saw(freq * vib) + b.saw(freq * vib * 1.004));
        add(x, start + i, amp * env * v);
    }
}

Sound missionSuccess() {
    Mono x = blank(2.4);
    Rng rng(20);
    brass(x, 0.0, midiToHz(72), 0.08, 0.45);  // C5
    brass(x, 0.1, midiToHz(76), 0.08, 0.45);  // E5
    brass(x, 0.2, midiToHz(79), 0.08, 0.5);   // G5
    brass(x, 0.3, midiToHz(84), 0.11, 0.55);  // C6
    brass(x, 0.44, midiToHz(79), 0.07, 0.45); // G5
    // The closing chord, the thump and the noise wash below share the start at 0.55 s; move them
    // together.
    for (int m : {72, 76, 79, 84}) brass(x, 0.55, midiToHz(m), 0.9, 0.32);
    thump(x, 0.55, 120, 70, 0.06, 0.7, 0.3);
    Biquad hp;
    hp.highpass(5000, 0.7);
    for (size_t i = 0; i < samples(1.8); ++i) {
        const double t = static_cast<double>(i) / kRate;
        add(x, samples(0.55) + i, 0.12 * hp.run(rng.bi()) * expDecay(t, 0.45));
    }
    // Draws pitches anywhere from C7 up to C8, not just whole semitones.
    for (int k = 0; k < 7; ++k) strike(x, rng.range(0.6, 1.4), midiToHz(96 + 12 * rng.uni()), 0.05, 0.05, kGlass);
    return effect(x);
}

// `x` must hold at least loopSeconds + fadeSeconds of sound, as the extra part is blended into the
// start. Loops skip effect(), whose trimming and fades would open a gap at the seam.
Sound loopSound(Mono x, double loopSeconds, double fadeSeconds) {
    Sound s;
    s.loop = true;
    s.mono = loopCrossfade(x, samples(loopSeconds), samples(fadeSeconds));
    return s;
}

Sound engine() {
    const double loop = 2.0, fade = 0.25;
    Mono x = blank(loop + fade);
    Rng rng(21);
    const double period = 1.0 / 25.0;
    for (int k = 0; k * period < loop + fade; ++k) {
        // The first start can come out negative. As an unsigned index it wraps round: a start of
        // -44 puts the first 44 samples far outside the buffer, where add drops them, and the next
        // one lands exactly on 0.
        const size_t start = samples(k * period + rng.range(-0.002, 0.002));
        const double amp = 0.75 + 0.25 * rng.uni();
        // Each puff lasts 90 ms while a new one begins about every 40 ms, so neighbours overlap
        // and the engine never falls silent between them.
        for (size_t i = 0; i < samples(0.09); ++i) {
            const double u = static_cast<double>(i) / kRate;
            const double puff = (std::sin(kTwoPi * 85.0 * u) * expDecay(u, 0.016) +
                                 0.45 * std::sin(kTwoPi * 240.0 * u) * expDecay(u, 0.008)) *
                                (1.0 - expDecay(u, 0.001));
            add(x, start + i, amp * (puff + 0.5 * rng.bi() * expDecay(u, 0.006)));
        }
    }
    // Seven ticks a second make 14 in the 2 s loop. That number is even, so the alternation of
    // strong and weak ticks carries on across the seam.
    for (int k = 0; k * (1.0 / 7.0) < loop + fade; ++k)
        grain(x, k / 7.0 + rng.range(0.0, 0.004), 1400, 3.0, k % 2 ? 0.25 : 0.35, 0.005, rng);
    Biquad lp, hp;
    lp.lowpass(1800, 0.7);
    hp.highpass(40, 0.7);
    for (size_t i = 0; i < x.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The hum and the wobble complete whole cycles in 2 s (100, 200 and 3), so the crossfade
        // blends parts that are in phase. Keep that when changing a frequency or the loop length.
        const double hum = 0.25 * std::sin(kTwoPi * 50.0 * t) + 0.12 * std::sin(kTwoPi * 100.0 * t);
        const double wobble = 1.0 + 0.1 * std::sin(kTwoPi * 1.5 * t);
        x[i] = static_cast<float>(hp.run(lp.run((x[i] + hum) * wobble)));
    }
    return loopSound(x, loop, fade);
}

Sound flyEngine() {
    const double loop = 2.0, fade = 0.25;
    Mono x = blank(loop + fade);
    Rng rng(22);
    Osc whine, low;
    Biquad air, whineLp, lp, hp;
    air.bandpass(420, 1.2);
    whineLp.lowpass(700, 0.7);
    lp.lowpass(2500, 0.7);
    hp.highpass(45, 0.7);
    for (size_t i = 0; i < x.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The sixth power narrows the cosine into short pulses, 11 a second and so 22 whole ones
        // per loop.
        const double chop = std::pow(0.5 + 0.5 * std::cos(kTwoPi * 11.0 * t), 6.0);
        // A quarter of the air noise remains between the pulses, so the sound beats without
        // breaking up.
        const double whoosh = 1.6 * air.run(rng.bi()) * (0.25 + 0.75 * chop);
        const double whup = 0.4 * low.sine(65.0) * chop;
        const double f = 165.0 * (1.0 + 0.005 * std::sin(kTwoPi * 3.0 * t));
        const double motor = 0.25 * whineLp.run(whine.saw(f)) + 0.06 * std::sin(kTwoPi * 330.0 * t);
        x[i] = static_cast<float>(hp.run(lp.run(whoosh + whup + motor)));
    }
    return loopSound(x, loop, fade);
}

Sound drill() {
    const double loop = 1.5, fade = 0.2;
    Mono x = blank(loop + fade);
    Rng rng(23);
    // The grains are written into `x` first; the loop below reads each sample as one more layer
    // before overwriting it with the finished mix.
    for (double at = 0.0; at < loop + fade; at += rng.range(0.015, 0.035))
        grain(x, at, rng.range(600, 1800), 3.0, rng.range(0.2, 0.4), 0.008, rng);
    Osc motor, sub;
    Biquad motorLp, grind, hp;
    motorLp.lowpass(1400, 0.9);
    grind.bandpass(1100, 1.2);
    hp.highpass(50, 0.7);
    OnePole lp;
    lp.cutoff(3000);
    for (size_t i = 0; i < x.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Sways between 0.15 and 0.45, which keeps changing the buzz's colour. Like the other
        // modulations here it fits the 1.5 s loop in whole cycles: 9 for this, 3 for the pitch and
        // 24 for the teeth.
        const double width = 0.3 + 0.15 * std::sin(kTwoPi * 6.0 * t);
        const double f = 96.0 * (1.0 + 0.01 * std::sin(kTwoPi * 2.0 * t));
        const double buzz = 0.45 * motorLp.run(motor.pulse(f, width));
        const double teeth = 0.5 + 0.5 * std::pow(std::fabs(std::sin(kPi * 16.0 * t)), 3.0);
        const double grit = 0.6 * grind.run(rng.bi()) * teeth;
        const double v = buzz + grit + x[i] + 0.2 * sub.sine(48.0);
        // Unlike saturate, this shapes the raw value without measuring a peak, so louder layers
        // are squashed harder, and the result stays within about 1.1 before the filters.
        x[i] = static_cast<float>(hp.run(lp.run(soft(v, 1.5))));
    }
    return loopSound(x, loop, fade);
}

} // namespace

// The table holds the functions themselves, so building it renders nothing. The engine, fly_engine
// and drill entries give loops; the others give one-shots finished by effect().
std::vector<Recipe> effectRecipes() {
    return {
        {"button_click", "sounds", -14.0, buttonClick},
        {"foundNewItem", "sounds", -13.0, foundNewItem},
        {"hit", "sounds", -11.0, hit},
        {"stone_fall", "sounds", -11.0, stoneFall},
        {"throw", "sounds", -13.0, throwItem},
        {"unavailable", "sounds", -13.0, unavailable},
        {"explosion_big", "sounds", -10.0, explosionBig},
        {"explosion_end", "sounds", -10.0, explosionEnd},
        {"low_fuel", "sounds", -12.0, lowFuel},
        {"sell_buy", "sounds", -12.0, sellBuy},
        {"UNLOCK", "sounds", -12.0, unlock},
        {"mission_success", "sounds", -12.0, missionSuccess},
        {"engine", "sounds", -14.0, engine},
        {"fly_engine", "sounds", -14.0, flyEngine},
        {"drill", "sounds", -14.0, drill},
    };
}

} // namespace synth
