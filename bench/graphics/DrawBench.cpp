/*
 * Compares drawing a screen of 3,500 tiles through the engine's renderer with drawing a like set
 * of quads by direct SDL calls. Both use a 1280 x 720 target and four 20 x 20 textures, dealt out
 * to the tiles by the same formula. Scene, textures and vertices are prepared before the timed
 * loops, so these time the drawing alone.
 */
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

using namespace platform;

namespace {

constexpr int width = 1280, height = 720;
constexpr int columns = 70, rows = 50; // 3,500 tiles
constexpr float tileSize = 1.28f;
// Half the height of the view in world units: 0.5 * 50 * 1.28 = 32, so the 50 rows fill the
// picture exactly. A tile is then 720 / 50 = 14.4 pixels, and 70 columns take 1008 of the 1280.
constexpr float orthographicSize = 0.5f * rows * tileSize;

// Only the first byte of each four-byte pixel takes the shade; the other three, alpha among them,
// stay 255.
Texture tileTexture(std::uint8_t shade) {
    std::vector<std::uint8_t> pixels(20 * 20 * 4, 255);
    for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = shade;
    return Texture::fromPixels(20, 20, pixels);
}

/// A frame of 3,500 tile sprites in four textures through the scene, the sorter and the batching draw list.
void tileFrameThroughRenderer(benchmark::State& state) {
    Engine engine;
    Renderer renderer;
    renderer.createOffscreen(width, height);
    const Sprite sprites[] = {Sprite::fromTexture("a", tileTexture(40)), Sprite::fromTexture("b", tileTexture(90)),
                              Sprite::fromTexture("c", tileTexture(140)), Sprite::fromTexture("d", tileTexture(190))};
    auto& grid = SceneObject::create("grid");
    std::vector<SpriteRenderer*> tiles;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            auto& tile = SceneObject::create("tile", &grid);
            // Rows run downwards from y = -12800, and the camera below carries the same offset, so
            // the grid stays in view far from the origin.
            tile.setLocalPosition({tileSize * float(column), -tileSize * float(row) - 12800});
            auto& sprite = tile.add<SpriteRenderer>();
            sprite.size = {tileSize, tileSize};
            tiles.push_back(&sprite);
        }
    auto& camera = SceneObject::create("camera");
    // The middle of the first and last tile centres: x = 1.28 * 69 / 2 = 44.16, and y = -31.36 -
    // 12800.
    camera.setPosition({tileSize * (columns - 1) / 2, -tileSize * (rows - 1) / 2 - 12800});
    camera.add<Camera>().orthographicSize = orthographicSize;
    // The library gets its sprites from the loop below, under the names "a" to "d" that setSprite
    // asks for.
    SpriteLibrary library("/nonexistent");
    for (const auto& s : sprites) library.add(s);
    // Integer division scatters the textures: tiles 0 to 5 get a, c, a, d, b, d, so these
    // neighbours never share one.
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i]->setSprite(std::string(1, char('a' + (i * 7 / 3) % 4)));
    for (auto _ : state) renderer.render();
    state.counters["batches"] = double(renderer.stats().batches);
    state.counters["triangles"] = double(renderer.stats().triangles);
}

/// The same quads with bare SDL calls: one geometry call per texture, vertices prepared once.
void tileFrameBareSdl(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::vector<SDL_Texture*> textures;
    for (std::uint8_t shade : {40, 90, 140, 190}) {
        std::vector<std::uint8_t> pixels(20 * 20 * 4, 255);
        for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = shade;
        // The surface borrows the pixel vector without copying it, so it must be used and freed
        // within this pass of the loop. The pitch of 80 is 20 pixels of 4 bytes.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 20, 20, 32, 80, SDL_PIXELFORMAT_RGBA32);
        textures.push_back(SDL_CreateTextureFromSurface(sdl, s));
        SDL_SetTextureBlendMode(textures.back(), SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
    }
    const float pixels = height / float(rows);
    std::vector<std::vector<SDL_Vertex>> vertices(4);
    std::vector<std::vector<int>> indices(4);
    int index = 0;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column, ++index) {
            const int t = (index * 7 / 3) % 4;
            // Centres the grid across the width: column 0 starts at 640 - 35 * 14.4 = 136. Edges
            // are rounded to whole pixels.
            const float x0 = std::round(width / 2.f + (float(column) - (columns - 1) / 2.f - 0.5f) * pixels);
            const float y0 = std::round(float(row) * pixels);
            const float x1 = x0 + std::round(pixels), y1 = y0 + std::round(pixels);
            // The index of this quad's first corner within its texture's list, taken before the
            // four corners are added. The two triangles share the diagonal from base to base + 2.
            const int base = int(vertices[t].size());
            const SDL_Color c{255, 255, 255, 255};
            vertices[t].push_back({{x0, y0}, c, {0, 0}});
            vertices[t].push_back({{x1, y0}, c, {1, 0}});
            vertices[t].push_back({{x1, y1}, c, {1, 1}});
            vertices[t].push_back({{x0, y1}, c, {0, 1}});
            indices[t].insert(indices[t].end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (int t = 0; t < 4; ++t)
            SDL_RenderGeometry(sdl, textures[t], vertices[t].data(), int(vertices[t].size()), indices[t].data(),
                               int(indices[t].size()));
    }
    // Textures go before the renderer that owns them, and the surface last, since the renderer
    // draws into it.
    for (auto* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

} // namespace

BENCHMARK(tileFrameThroughRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(tileFrameBareSdl)->Unit(benchmark::kMillisecond);
