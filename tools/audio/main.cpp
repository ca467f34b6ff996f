// mulver-synth: renders every sound and piece of music of the game as WAV files.
//   mulver-synth OUT_DIR [NAME...]
// writes OUT_DIR/sounds/NAME.wav and OUT_DIR/music/NAME.wav (all of them, or only the names given) and prints
// each file's length, peak and RMS level and, for loops, the step across the seam.

#include "sounds.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

double db(double v) { return v > 0 ? 20.0 * std::log10(v) : -200.0; }

/// Largest jump between neighbouring samples inside the file, to compare with the jump across the loop seam.
double largestStep(const synth::Mono& x) {
    double s = 0;
    for (size_t i = 1; i < x.size(); ++i) s = std::max(s, static_cast<double>(std::fabs(x[i] - x[i - 1])));
    return s;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: mulver-synth OUT_DIR [NAME...]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::vector<std::string> only(argv + 2, argv + argc);
    std::vector<synth::Recipe> recipes = synth::effectRecipes();
    for (synth::Recipe& r : synth::musicRecipes()) recipes.push_back(std::move(r));
    int failures = 0;
    for (const synth::Recipe& r : recipes) {
        if (!only.empty() && std::find(only.begin(), only.end(), r.name) == only.end()) continue;
        synth::Sound s = r.render();
        std::filesystem::create_directories(out / r.folder);
        const std::string path = (out / r.folder / (r.name + ".wav")).string();
        std::vector<const synth::Mono*> channels;
        if (s.stereo) {
            synth::normalizePeak(s.both, r.peakDb);
            channels = {&s.both.l, &s.both.r};
        } else {
            synth::normalizePeak(s.mono, r.peakDb);
            channels = {&s.mono};
        }
        if (!synth::writeWav(path, s.stereo ? &s.both : nullptr, s.stereo ? nullptr : &s.mono)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
            continue;
        }
        double pk = 0, power = 0, seam = 0, step = 0;
        for (const synth::Mono* ch : channels) {
            pk = std::max(pk, synth::peak(*ch));
            power += synth::rms(*ch) * synth::rms(*ch) / static_cast<double>(channels.size());
            seam = std::max(seam, static_cast<double>(std::fabs(ch->back() - ch->front())));
            step = std::max(step, largestStep(*ch));
        }
        std::printf("%-16s %-6s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS", r.name.c_str(), r.folder.c_str(),
                    static_cast<double>(channels[0]->size()) / synth::kRate, db(pk), db(std::sqrt(power)));
        if (s.loop) std::printf("  seam step %.4f (largest inner step %.4f)", seam, step);
        std::printf("\n");
    }
    return failures == 0 ? 0 : 1;
}
