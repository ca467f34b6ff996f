#pragma once

#include "dsp.h"

#include <functional>
#include <string>
#include <vector>

namespace synth {

/// One rendered sound: a mono effect or a stereo piece of music.
struct Sound {
    bool stereo = false;
    bool loop = false;
    Mono mono;
    Stereo both;
};

/// How to make one file: its name (the name the game plays it by), the content folder it goes to
/// ("sounds" or "music"), its target peak level in dBFS and the recipe.
struct Recipe {
    std::string name;
    std::string folder;
    double peakDb;
    std::function<Sound()> render;
};

std::vector<Recipe> effectRecipes();
std::vector<Recipe> musicRecipes();

} // namespace synth
