/*
 * Plans and requests, ahead of time, the rasterised pictures the map camera will need. The plan
 * lists sprites with pixel sizes, first from the scene and then for the map's cells, and each step
 * passes over it from where the last one stopped. A plan holds for one camera scale, so a change
 * of scale or a call to replan() leads to a new one at the next step.
 */
#include "game/world/preview/MapWarmUp.h"

#include "game/world/preview/MapFieldScript.h"
#include "game/world/preview/MapPictures.h"
#include "game/world/tiles/TileSkin.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteAsset.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/Engine.h"

#include <cmath>

namespace {
constexpr int LAST_MAP_ENTRY = MapCellLook::HIDDEN_MINERAL_ENTRY;
} // namespace

// The absolute value matters for mirrored objects: a negative scale would give a negative size,
// which add() drops.
MapWarmUp::Job MapWarmUp::jobFor(const platform::SpriteRenderer& renderer, float pixelsPerUnit, float scale) {
    const platform::Rect rect = renderer.localRect();
    const platform::Vec2 lossy = renderer.object().lossyScale();
    return {renderer.sprite.sprite(), std::abs(rect.width * lossy.x) * scale * pixelsPerUnit,
            std::abs(rect.height * lossy.y) * scale * pixelsPerUnit};
}

void MapWarmUp::add(Job job) {
    // Jobs without a sprite or under one pixel in either direction are left out.
    if (!job.sprite || job.width < 1 || job.height < 1) return;
    const int w = platform::rasterStep(job.width), h = platform::rasterStep(job.height);
    // Sizes are compared by raster step, not exactly, so near-equal sizes of one sprite that share
    // both steps make one job.
    for (const Job& known : jobs)
        if (known.sprite == job.sprite && platform::rasterStep(known.width) == w &&
            platform::rasterStep(known.height) == h)
            return;
    jobs.push_back(std::move(job));
}

void MapWarmUp::plan(const platform::Camera& camera, const MapFieldScript* cell) {
    jobs.clear();
    // Goes back to zero with the cleared list, as the old index would skip jobs in the new one.
    next = 0;
    planned = true;
    plannedScale = camera.pixelsPerUnit();
    const float ppu = plannedScale;
    for (const platform::SceneObject* root : platform::Engine::current().allRoots())
        root->visit(true, [&](const platform::SceneObject& o) {
            if (camera.sees(o.layer()))
                for (const platform::SpriteRenderer* renderer : o.getAll<platform::SpriteRenderer>())
                    if (renderer->drawMode == platform::SpriteDrawMode::Simple) add(jobFor(*renderer, ppu));
            return true;
        });
    // Every picture a map cell may take, at the size the cell draws it.
    platform::SpriteLibrary* library = platform::SpriteLibrary::current();
    // Without a template cell or a library the plan still holds the scene's pictures.
    if (!cell || !library) return;
    const int world = TileSkin::activeWorld();
    const auto picture = [&](const platform::Ref<platform::SpriteRenderer>& layer, const std::string& name,
                             float scale) {
        if (!layer || name.empty()) return;
        // The layer supplies the size only; the sprite it shows now is replaced by the one looked
        // up.
        Job job = jobFor(*layer, ppu, scale);
        job.sprite = library->find(name);
        add(std::move(job));
    };
    // Mineral entries use the same mineralScale as the live cell, so that the sizes planned match
    // those drawn.
    for (int entry = 0; entry <= LAST_MAP_ENTRY; ++entry)
        picture(cell->mMineral, MapPictures::entry(world, entry),
                MapFieldScript::mineralScale(entry == MapCellLook::HIDDEN_MINERAL_ENTRY
                                                 ? MapCellLook::Kind::HiddenMineral
                                                 : MapCellLook::Kind::Mineral,
                                             mineralOf(entry)));
    picture(cell->mField, MapPictures::entry(world, MapCellLook::ROCK_ENTRY), 1);
    picture(cell->mField, MapPictures::ground(world, 0), 1);
    picture(cell->mField, MapPictures::ground(world, 1), 1);
}

bool MapWarmUp::doneFor(const platform::Camera& camera) const {
    // The exact float comparison works because plannedScale is a copy of the same camera value.
    return planned && plannedScale == camera.pixelsPerUnit() && next >= jobs.size() && worker.pending() == 0;
}

void MapWarmUp::step(const platform::Camera& camera, const MapFieldScript* cell) {
    // Collecting comes before the loop, which asks for nothing while a picture is pending.
    worker.collect();
    if (!planned || plannedScale != camera.pixelsPerUnit()) plan(camera, cell);
    // One picture in the making at a time: the first not made yet.
    while (next < jobs.size() && worker.pending() == 0) {
        const Job& job = jobs[next++];
        // A request that returns false needs no waiting, so the loop goes on to the next job in
        // the same step.
        if (worker.request(job.sprite, job.width, job.height)) return;
    }
}
