/*
 * Turns buffers of float samples into finished audio: a reverb mixed into a stereo buffer,
 * in-place tools for level, offset and fades, two loop tools, and a 16-bit WAV writer. The reverb
 * keeps its delay lines between calls, while the free functions hold no state. Several tools build
 * on others: trimTail ends with fadeEnds, and both loop tools finish with removeDc. Levels may
 * pass 1.0 until writeWav clamps them.
 */
#include "dsp.h"

#include <algorithm>
#include <cstdio>

namespace synth {

namespace {

// Delay lengths in samples: at 44100 Hz the combs run from 1116 (25 ms) to 1617 (37 ms). Differing
// lengths keep their echoes from landing together.
constexpr size_t kCombTunings[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr size_t kAllpassTunings[] = {556, 441, 341, 225};
constexpr size_t kStereoSpread = 23;

void put16(std::FILE* f, uint16_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v & 0xff), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
}

void put32(std::FILE* f, uint32_t v) {
    put16(f, static_cast<uint16_t>(v & 0xffff));
    put16(f, static_cast<uint16_t>(v >> 16));
}

} // namespace

Reverb::Reverb(double roomFeedback, double damping) : feedback_(roomFeedback), damping_(damping) {
    for (int ch = 0; ch < 2; ++ch) {
        // The right channel's lines are 23 samples longer, so the same input gives each side a
        // different tail.
        const size_t spread = ch == 0 ? 0 : kStereoSpread;
        for (size_t t : kCombTunings) combs_[ch].push_back(Comb{std::vector<float>(t + spread, 0.0f)});
        for (size_t t : kAllpassTunings) allpasses_[ch].push_back(Allpass{std::vector<float>(t + spread, 0.0f)});
    }
}

// Adds to `out` and never clears it. Only the input's length is rendered, so the input must end in
// silence for the tail to ring out.
void Reverb::process(const Mono& inL, const Mono& inR, Stereo& out, double wet) {
    const size_t n = std::min(inL.size(), inR.size());
    if (out.l.size() < n) out.l.resize(n, 0.0f);
    if (out.r.size() < n) out.r.resize(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        const double input = (inL[i] + inR[i]) * 0.5;
        for (int ch = 0; ch < 2; ++ch) {
            double sum = 0.0;
            for (Comb& c : combs_[ch]) {
                const double y = c.buffer[c.index];
                // Low-passes the feedback: damping 0 repeats y unchanged, and higher values dull
                // each repeat more.
                c.store = y * (1.0 - damping_) + c.store * damping_;
                c.buffer[c.index] = static_cast<float>(input + c.store * feedback_);
                if (++c.index == c.buffer.size()) c.index = 0;
                sum += y;
            }
            for (Allpass& a : allpasses_[ch]) {
                const double b = a.buffer[a.index];
                // Stores the incoming sum, so this must happen before the next line replaces it.
                a.buffer[a.index] = static_cast<float>(sum + b * 0.5);
                sum = b - sum;
                if (++a.index == a.buffer.size()) a.index = 0;
            }
            Mono& dst = ch == 0 ? out.l : out.r;
            dst[i] += static_cast<float>(sum * wet);
        }
    }
}

double peak(const Mono& x) {
    double p = 0.0;
    for (float v : x) p = std::max(p, static_cast<double>(std::fabs(v)));
    return p;
}

double rms(const Mono& x) {
    if (x.empty()) return 0.0;
    double s = 0.0;
    for (float v : x) s += static_cast<double>(v) * v;
    return std::sqrt(s / static_cast<double>(x.size()));
}

void scale(Mono& x, double gain) {
    for (float& v : x) v = static_cast<float>(v * gain);
}

double normalizePeak(Mono& x, double peakDb) {
    const double p = peak(x);
    if (p <= 0.0) return 1.0;
    const double gain = dbToGain(peakDb) / p;
    scale(x, gain);
    return gain;
}

double normalizePeak(Stereo& x, double peakDb) {
    // One gain for both sides keeps the balance: with a 0 dB target, peaks 0.5 and 0.25 become 1.0
    // and 0.5.
    const double p = std::max(peak(x.l), peak(x.r));
    if (p <= 0.0) return 1.0;
    const double gain = dbToGain(peakDb) / p;
    scale(x.l, gain);
    scale(x.r, gain);
    return gain;
}

void removeDc(Mono& x) {
    if (x.empty()) return;
    double mean = 0.0;
    for (float v : x) mean += v;
    mean /= static_cast<double>(x.size());
    for (float& v : x) v = static_cast<float>(v - mean);
}

void fadeEnds(Mono& x, double inSeconds, double outSeconds) {
    const size_t in = std::min(x.size(), samples(inSeconds));
    const size_t out = std::min(x.size(), samples(outSeconds));
    for (size_t i = 0; i < in; ++i) x[i] = static_cast<float>(x[i] * (static_cast<double>(i) / in));
    for (size_t i = 0; i < out; ++i) {
        const double w = static_cast<double>(i) / out;
        x[x.size() - 1 - i] = static_cast<float>(x[x.size() - 1 - i] * w * w);
    }
}

void trimTail(Mono& x, double floorDb) {
    const double floor = dbToGain(floorDb);
    size_t end = x.size();
    while (end > 0 && std::fabs(x[end - 1]) < floor) --end;
    // Keeps 10 ms past the last sample that reaches the floor; the 30 ms fade then starts 20 ms
    // before that sample.
    x.resize(std::min(x.size(), end + samples(0.01)));
    fadeEnds(x, 0.0, 0.03);
}

Mono loopCrossfade(const Mono& x, size_t length, size_t fade) {
    Mono y(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(length));
    for (size_t i = 0; i < fade; ++i) {
        // With fade 2 the first weights are sin 0.38 and cos 0.92, so y starts close to x[length],
        // the sample that followed the loop's last one.
        const double w = (static_cast<double>(i) + 0.5) / static_cast<double>(fade) * kPi * 0.5;
        y[i] = static_cast<float>(x[i] * std::sin(w) + x[length + i] * std::cos(w));
    }
    removeDc(y);
    return y;
}

void wrapTail(Stereo& x, size_t length) {
    for (Mono* ch : {&x.l, &x.r}) {
        // The modulo folds tails longer than one loop: with length 100, sample 250 lands on 50.
        for (size_t i = length; i < ch->size(); ++i) (*ch)[i % length] += (*ch)[i];
        ch->resize(length);
        removeDc(*ch);
    }
}

bool writeWav(const std::string& path, const Stereo* stereo, const Mono* mono) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const uint16_t channels = stereo ? 2 : 1;
    const size_t frames = stereo ? stereo->l.size() : mono->size();
    const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
    std::fwrite("RIFF", 1, 4, f);
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
    // then the samples.
    put32(f, 36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1);
    put16(f, channels);
    put32(f, kRate);
    put32(f, kRate * channels * 2);
    put16(f, static_cast<uint16_t>(channels * 2));
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, dataBytes);
    auto sample = [&](float v) {
        // Without the clamp, 1.2 would become 39320, which does not fit 16 bits.
        const double c = std::clamp(static_cast<double>(v), -1.0, 1.0);
        put16(f, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0))));
    };
    for (size_t i = 0; i < frames; ++i) {
        if (stereo) {
            sample(stereo->l[i]);
            sample(stereo->r[i]);
        } else {
            sample((*mono)[i]);
        }
    }
    return std::fclose(f) == 0;
}

} // namespace synth
