#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <vector>

namespace platform {
class Renderer;
}

namespace bench {

/// The geometry of one drawn frame, kept as the SDL calls that draw it: each camera's clear and its batches
/// of textured triangles under their clip rectangles. Replaying it is the least any renderer of the same
/// frame must do through SDL, so it is the baseline of a whole frame.
class FrameReplay {
public:
    /// Keeps the frame that `renderer` draws during `drawFrame`.
    void capture(platform::Renderer& renderer, const std::function<void()>& drawFrame);
    bool captured() const { return !cameras_.empty(); }
    std::size_t triangles() const;
    /// Draws the kept frame through `renderer` with bare SDL calls.
    void replay(SDL_Renderer* renderer) const;

private:
    struct Batch {
        SDL_Texture* texture = nullptr;
        std::optional<SDL_Rect> clip;
        std::vector<int> indices;
    };
    struct CameraDraw {
        std::optional<SDL_Rect> fill;
        SDL_Color fillColor{};
        std::vector<SDL_Vertex> vertices;
        std::vector<Batch> batches;
    };
    std::vector<CameraDraw> cameras_;
};

} // namespace bench
