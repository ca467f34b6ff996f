/*
 * Draws each frame through SDL from the scene's drawables and cameras. `render` gathers the
 * drawables once, and `build` then fills one `DrawList` per camera, with `collect` choosing and
 * sorting what that camera sees; `flush` sends the lists to SDL in camera order. `found_`,
 * `entries_`, `views_` and `lists_` are working storage kept between frames. The target is either
 * a renderer attached from outside, which is never destroyed here, or an offscreen software one
 * that this class owns.
 */
#include "platform/graphics/Renderer.h"

#include "platform/core/Log.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/DrawContext.h"
#include "platform/graphics/Drawable.h"
#include "platform/graphics/RasterBatch.h"
#include "platform/graphics/TextureData.h"
#include "platform/scene/SceneObject.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <optional>
#include <typeindex>
#include <unordered_map>

namespace platform {

// `flush` passes the vertices to SDL by casting the pointer, which works only while both structs
// have the same layout.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {
Renderer* currentRenderer = nullptr;

// Counts only the time the calling thread spends on a processor, so waiting shows up in the wall
// time but not here.
double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

/// Adds the wall and processor time of its scope to the time inside SDL's drawing calls.
class SdlTimer {
public:
    explicit SdlTimer(Renderer::Stats& stats)
        : stats_(stats), started_(SDL_GetPerformanceCounter()), startedCpu_(threadCpuSeconds()) {}
    ~SdlTimer() {
        stats_.sdlSeconds += double(SDL_GetPerformanceCounter() - started_) / double(SDL_GetPerformanceFrequency());
        stats_.sdlCpuSeconds += threadCpuSeconds() - startedCpu_;
    }
    SdlTimer(const SdlTimer&) = delete;
    SdlTimer& operator=(const SdlTimer&) = delete;

private:
    Renderer::Stats& stats_;
    Uint64 started_;
    double startedCpu_;
};

/// The component as a drawable, or null. The walk over the scene asks this of every component every frame; a
/// `dynamic_cast` per component was a tenth of a frame's own drawing, so each class is cast once.
Drawable* asDrawable(Component& component) {
    // The offset of the Drawable inside the component's class; none: the class is not drawable.
    static std::unordered_map<std::type_index, std::optional<std::ptrdiff_t>> offsets;
    // `void` is no component's type, so the first call goes through the lookup. After that, runs
    // of components of one class skip the map.
    static std::type_index lastType = typeid(void);
    static std::optional<std::ptrdiff_t> lastOffset;
    const std::type_index type = typeid(component);
    if (type != lastType) {
        // The offset belongs to the exact class that `typeid` reports, so one cast answers for all
        // its objects; a class that is not drawable keeps an empty entry and is not cast again.
        auto [found, added] = offsets.try_emplace(type);
        if (added)
            if (auto* drawable = dynamic_cast<Drawable*>(&component))
                found->second = reinterpret_cast<char*>(drawable) - reinterpret_cast<char*>(&component);
        lastType = type;
        lastOffset = found->second;
    }
    return lastOffset ? reinterpret_cast<Drawable*>(reinterpret_cast<char*>(&component) + *lastOffset) : nullptr;
}

/// Sorting layer, then order in layer, then scene order, in one number.
std::uint64_t sortKey(const Drawable& drawable, std::uint32_t sequence) {
    const auto layer = std::uint64_t(std::clamp(drawable.sortingLayer.order, 0, 255));
    // Adding 2^23 makes negative orders compare correctly as unsigned: -1 becomes 8388607, just
    // below 0 at 8388608. The result fits the 24 bits between the sequence and the layer.
    const auto order = std::uint64_t(std::clamp(drawable.orderInLayer, -(1 << 23), (1 << 23) - 1) + (1 << 23));
    return layer << 56 | order << 32 | sequence;
}
} // namespace

Color Image::at(int x, int y) const {
    const auto p = rgbaAt(x, y);
    return {float(p[0]) / 255.f, float(p[1]) / 255.f, float(p[2]) / 255.f, float(p[3]) / 255.f};
}

// Outside the image the answer is transparent black. Inside, pixel (2, 1) of an image 10 wide
// starts at byte (1 * 10 + 2) * 4 = 48.
std::array<std::uint8_t, 4> Image::rgbaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::size_t i = (std::size_t(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

// Renderers nest: the newest is current, and its destructor brings back the one before.
Renderer::Renderer() : previous_(currentRenderer) { currentRenderer = this; }

Renderer::~Renderer() {
    // Textures go before their renderer, since destroying it would leave `TextureData` holding
    // dead handles; the surface goes last because the software renderer draws into it.
    if (renderer_) TextureData::releaseAllOf(renderer_);
    if (ownsRenderer_) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    if (currentRenderer == this) currentRenderer = previous_;
}

Renderer* Renderer::current() { return currentRenderer; }

// Takes the place of any earlier renderer and only borrows the new one. Passing null just detaches
// and leaves the stored size as it was.
void Renderer::attach(SDL_Renderer* renderer) {
    if (renderer_) TextureData::releaseAllOf(renderer_);
    if (ownsRenderer_) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    renderer_ = renderer;
    surface_ = nullptr;
    ownsRenderer_ = false;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &width_, &height_);
}

void Renderer::createOffscreen(int width, int height) {
    attach(nullptr);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Reached when either creation fails. The renderer stays null, which makes `render` return at
    // once, and the old size is kept.
    if (!renderer_) {
        logError(std::string("offscreen renderer failed: ") + SDL_GetError());
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return;
    }
    ownsRenderer_ = true;
    width_ = width;
    height_ = height;
}

void Renderer::setOutputSize(int width, int height) {
    if (ownsRenderer_ && (width != width_ || height != height_)) {
        createOffscreen(width, height);
        return;
    }
    width_ = width;
    height_ = height;
}

void Renderer::onDraw(float) {
    if (!drawing) {
        // Layout reads the output size on the frames between drawn ones too.
        if (renderer_ && width_ > 0 && height_ > 0) Camera::setOutputSize({float(width_), float(height_)});
        return;
    }
    render();
    // Only a borrowed renderer is presented; an offscreen frame is already complete in its
    // surface.
    if (renderer_ && presentAfterDraw && !ownsRenderer_) SDL_RenderPresent(renderer_);
}

void Renderer::render() {
    stats_ = {};
    if (!renderer_ || width_ <= 0 || height_ <= 0) return;
    Camera::setOutputSize({float(width_), float(height_)});
    {
        const SdlTimer timer(stats_);
        // The whole output is cleared because cameras may leave parts of it uncovered.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }

    // These raw pointers are used until the failures are reported below, so nothing may destroy a
    // drawable in between.
    found_.clear();
    if (Engine::exists()) {
        for (SceneObject* root : Engine::current().allRoots())
            root->visit(false, [&](const SceneObject& object) {
                // The walk runs with caches cold from the last frame's rasterising: ask for the objects it
                // visits next while this one is looked at.
                for (std::size_t i = 0, n = object.childCount(); i < n; ++i) __builtin_prefetch(&object.child(i));
                for (const auto& component : object.components()) __builtin_prefetch(component.get());
                for (const auto& component : object.components())
                    if (auto* drawable = asDrawable(*component))
                        if (drawable->isAlive() && drawable->enabled()) found_.push_back(drawable);
                return true;
            });
    }

    views_.clear();
    for (Camera* camera : Camera::allCameras()) {
        const Rect view = camera->pixelRect();
        views_.push_back({camera, {int(view.x), int(view.y), int(view.width), int(view.height)}});
    }
    if (lists_.size() < views_.size()) lists_.resize(views_.size());
    // Pictures not made yet at the size they are drawn are made side by side, and the frame built again with
    // them, so that it shows every picture and waits only for the slowest.
    bool missed = false;
    {
        RasterBatch batch;
        build();
        if (batch.pending() > 0) {
            missed = true;
            batch.rasterise();
        }
    }
    // The first lists hold white in place of the pictures that were missing. `draw` therefore runs
    // twice on such frames and must give the same result when repeated.
    if (missed) build();
    // Reported after the last build, which starts with an empty list, so a drawable failing in
    // both builds is reported once per camera.
    for (const Failure& failure : failures_) Engine::reportHookError("draw", failure.drawable, failure.error);
    failures_.clear();

    for (std::size_t i = 0; i < views_.size(); ++i) {
        const Camera& camera = *views_[i].camera;
        ++stats_.cameras;
        if (camera.clear == CameraClear::Color) {
            const SdlTimer timer(stats_);
            const auto c = toRgba8(camera.background);
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, c[0], c[1], c[2], c[3]);
            const PixelRect& r = views_[i].rect;
            const SDL_Rect rect{r.x, r.y, r.width, r.height};
            SDL_RenderFillRect(renderer_, &rect);
        }
        if (onCameraDrawn) onCameraDrawn(camera, lists_[i]);
        flush(lists_[i]);
    }
}

void Renderer::build() {
    failures_.clear();
    stats_.drawables = 0;
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const Camera& camera = *views_[i].camera;
        const PixelRect& view = views_[i].rect;
        DrawList& list = lists_[i];
        list.clear();
        list.setVisibleArea(PixelRect{0, 0, width_, height_});
        if (view.x > 0 || view.y > 0 || view.width < width_ || view.height < height_) list.pushClip(view);
        collect(camera);
        DrawContext context(list, camera);
        for (const Entry& entry : entries_) {
            // One failing drawable must not cost the frame the others, so the exception is kept
            // for `render` to report.
            try {
                entry.drawable->draw(context);
            } catch (...) { failures_.push_back({entry.drawable, std::current_exception()}); }
        }
        stats_.drawables += entries_.size();
    }
}

void Renderer::collect(const Camera& camera) {
    entries_.clear();
    const Rect view = camera.worldRect();
    std::uint32_t sequence = 0;
    for (Drawable* drawable : found_) {
        // Counted before the culling, so the number is the drawable's place in the scene walk.
        ++sequence;
        if (!camera.sees(drawable->object().layer())) continue;
        if (auto bounds = drawable->worldBounds(); bounds && !bounds->overlaps(view)) continue;
        entries_.push_back({drawable, sortKey(*drawable, sequence), sequence});
    }
    // `sequence` makes every key different, so an unstable sort still gives one fixed order.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

void Renderer::flush(const DrawList& list) {
    const SdlTimer timer(stats_);
    const auto vertices = list.vertices();
    const auto* sdlVertices = reinterpret_cast<const SDL_Vertex*>(vertices.data());
    const auto clips = list.clips();
    // -2 is neither an index nor the -1 for no clip, so the first batch drawn always sets the
    // clip.
    int clipInForce = -2;
    bool clippedAway = false;
    for (const auto& batch : list.batches()) {
        if (batch.indices.empty()) continue;
        if (batch.clip != clipInForce) {
            clipInForce = batch.clip;
            clippedAway = false;
            if (batch.clip < 0) {
                SDL_RenderSetClipRect(renderer_, nullptr);
            } else {
                const PixelRect& c = clips[batch.clip];
                // An empty clip is not passed to SDL; its batches are skipped until one with
                // another clip comes.
                clippedAway = c.width <= 0 || c.height <= 0;
                const SDL_Rect rect{c.x, c.y, c.width, c.height};
                if (!clippedAway) SDL_RenderSetClipRect(renderer_, &rect);
            }
        }
        if (clippedAway) continue;
        SDL_Texture* texture = batch.texture ? batch.texture.data()->textureFor(renderer_) : nullptr;
        // Indices refer to the list's whole vertex array, so all of it is passed with each batch.
        if (SDL_RenderGeometry(renderer_, texture, sdlVertices, int(vertices.size()), batch.indices.data(),
                               int(batch.indices.size())) != 0)
            logError(std::string("drawing failed: ") + SDL_GetError());
        ++stats_.batches;
        stats_.triangles += batch.indices.size() / 3;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

Image Renderer::readPixels() const {
    Image image;
    if (!renderer_) return image;
    image.width = width_;
    image.height = height_;
    image.rgba.resize(std::size_t(width_) * height_ * 4);
    // Rows are packed without padding, four bytes per pixel in the order red, green, blue, alpha;
    // `rgbaAt` and `screenshot` rely on this.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width_ * 4) != 0) {
        logError(std::string("reading pixels failed: ") + SDL_GetError());
        return {};
    }
    return image;
}

bool Renderer::screenshot(const std::filesystem::path& file) const {
    Image image = readPixels();
    // An empty buffer is how `readPixels` reports failure.
    if (image.rgba.empty()) return false;
    // The surface borrows the image's pixels, so `image` has to outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!saved) logError("screenshot to " + file.string() + " failed: " + SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace platform
