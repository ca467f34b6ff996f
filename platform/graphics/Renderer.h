#pragma once

#include "platform/graphics/DrawList.h"
#include "platform/scene/Engine.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

class Camera;
class Drawable;

/// RGBA8 pixels read back from the output, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    Color at(int x, int y) const;
    std::array<std::uint8_t, 4> rgbaAt(int x, int y) const;
};

/// Draws the scene: in every frame's draw stage each camera, in depth order, clears its view and draws the
/// drawables it sees, sorted by sorting layer, order in layer and scene order. Draws through an attached
/// SDL renderer (a window's) or into an offscreen software surface of its own.
class Renderer : public EngineModule {
public:
    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The newest live renderer, or null.
    static Renderer* current();

    /// Draws through `renderer` (not owned) at its output size.
    void attach(SDL_Renderer* renderer);
    /// Draws into an offscreen software surface of its own of that size.
    void createOffscreen(int width, int height);
    /// Sets the output pixel size cameras lay out in (and resizes an offscreen surface).
    void setOutputSize(int width, int height);
    int outputWidth() const { return width_; }
    int outputHeight() const { return height_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    /// Present after each drawn frame (on for a window; offscreen output needs none).
    bool presentAfterDraw = true;
    /// Called with each camera's finished geometry before it goes to SDL, so that a tool can replay a frame.
    std::function<void(const Camera&, const DrawList&)> onCameraDrawn;
    /// Off, the draw stage leaves the last frame as it was: a long headless run that needs no pictures draws
    /// only some of its frames.
    bool drawing = true;

    void onDraw(float alpha) override;
    /// Draws one frame now, without presenting.
    void render();

    Image readPixels() const;
    /// Writes the last frame as a PNG; false (and a logged error) on failure.
    bool screenshot(const std::filesystem::path& file) const;

    struct Stats {
        std::size_t cameras = 0;
        std::size_t drawables = 0;
        std::size_t batches = 0;
        std::size_t triangles = 0;
        /// Spent inside SDL's drawing calls: the rasterising a graphics card takes off the processor. Wall
        /// time, and the calling thread's processor time, which waiting for a busy machine's cores leaves out.
        double sdlSeconds = 0;
        double sdlCpuSeconds = 0;
    };
    const Stats& stats() const { return stats_; }

private:
    /// Each camera's geometry into its list; a drawable that throws is kept in `failures_`.
    void build();
    void collect(const Camera& camera);
    void flush(const DrawList& list);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr; // offscreen target, owned with renderer_
    bool ownsRenderer_ = false;
    int width_ = 0;
    int height_ = 0;
    struct View {
        Camera* camera;
        PixelRect rect;
    };
    std::vector<View> views_;
    std::vector<DrawList> lists_; // one a camera, in drawing order
    struct Failure {
        Drawable* drawable;
        std::exception_ptr error;
    };
    std::vector<Failure> failures_;
    struct Entry {
        Drawable* drawable;
        std::uint64_t key;
        std::uint32_t sequence;
    };
    std::vector<Entry> entries_;
    std::vector<Drawable*> found_;
    Stats stats_;
    Renderer* previous_ = nullptr;
};

} // namespace platform
