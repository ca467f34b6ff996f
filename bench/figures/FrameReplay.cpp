/*
 * Records what the renderer draws in one frame and plays it back with plain SDL calls. capture()
 * hooks the renderer's per-camera callback and copies vertices, indices and clips, while replay()
 * issues them in the same camera and batch order. Textures are borrowed pointers, so a replay must
 * go through the SDL renderer used for the capture and while those textures still exist.
 */
#include "bench/figures/FrameReplay.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/TextureData.h"
#include "platform/scene/SceneObject.h"

#include <cstring>

namespace bench {

void FrameReplay::capture(platform::Renderer& renderer, const std::function<void()>& drawFrame) {
    // A second capture replaces the first instead of adding to it.
    cameras_.clear();
    renderer.onCameraDrawn = [this, &renderer](const platform::Camera& camera, const platform::DrawList& list) {
        CameraDraw draw;
        // Cameras that do not clear to a colour keep an empty `fill`, so replay() draws them over
        // what is already there.
        if (camera.clear == platform::CameraClear::Color) {
            const platform::Rect view = camera.pixelRect();
            draw.fill = SDL_Rect{int(view.x), int(view.y), int(view.width), int(view.height)};
            const auto c = platform::toRgba8(camera.background);
            draw.fillColor = {c[0], c[1], c[2], c[3]};
        }
        const auto vertices = list.vertices();
        draw.vertices.resize(vertices.size());
        // A raw byte copy, which relies on the draw list's vertices having the size and layout of
        // SDL_Vertex.
        std::memcpy(draw.vertices.data(), vertices.data(), vertices.size_bytes());
        const auto clips = list.clips();
        for (const auto& batch : list.batches()) {
            if (batch.indices.empty()) continue;
            Batch kept;
            kept.texture = batch.texture ? batch.texture.data()->textureFor(renderer.sdlRenderer()) : nullptr;
            // A negative index means the batch is unclipped.
            if (batch.clip >= 0) {
                const auto& c = clips[std::size_t(batch.clip)];
                kept.clip = SDL_Rect{c.x, c.y, c.width, c.height};
            }
            kept.indices = batch.indices;
            draw.batches.push_back(std::move(kept));
        }
        cameras_.push_back(std::move(draw));
    };
    drawFrame();
    // The callback holds `this` and would add a CameraDraw for each later frame if it stayed in
    // place.
    renderer.onCameraDrawn = {};
}

std::size_t FrameReplay::triangles() const {
    // Three indices make a triangle, so a quad with 6 indices counts as 2.
    std::size_t count = 0;
    for (const auto& camera : cameras_)
        for (const auto& batch : camera.batches) count += batch.indices.size() / 3;
    return count;
}

void FrameReplay::replay(SDL_Renderer* renderer) const {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const auto& camera : cameras_) {
        if (camera.fill) {
            // The last batch of the previous camera may have left a clip rectangle, which would
            // crop this fill.
            SDL_RenderSetClipRect(renderer, nullptr);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, camera.fillColor.r, camera.fillColor.g, camera.fillColor.b,
                                   camera.fillColor.a);
            SDL_RenderFillRect(renderer, &*camera.fill);
        }
        for (const auto& batch : camera.batches) {
            // Set for every batch, with null lifting the clip, so that none carries over from the
            // batch before.
            SDL_RenderSetClipRect(renderer, batch.clip ? &*batch.clip : nullptr);
            SDL_RenderGeometry(renderer, batch.texture, camera.vertices.data(), int(camera.vertices.size()),
                               batch.indices.data(), int(batch.indices.size()));
        }
    }
    // Leaves the renderer unclipped for whoever draws next.
    SDL_RenderSetClipRect(renderer, nullptr);
}

} // namespace bench
