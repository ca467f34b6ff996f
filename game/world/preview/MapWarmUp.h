#pragma once

#include "platform/graphics/RasterWorker.h"
#include "platform/graphics/Sprite.h"

#include <cstddef>
#include <vector>

namespace platform {
class Camera;
class SpriteRenderer;
} // namespace platform
class MapFieldScript;

/// Makes ahead, while the map is closed, the pictures the map camera draws when the map opens: everything in
/// the scene that camera sees (the scenery, the tiles, the Mulver), drawn at the map's own scale, and every
/// picture a map cell may show. The pictures are made one at a time on a thread of their own and stored at most
/// one a frame, so that neither play nor the opening of the map pays for a whole set at once.
class MapWarmUp {
public:
    struct Job {
        platform::Sprite sprite;
        float width = 0;
        float height = 0;
    };

    /// Stores the picture made since the last step, if any, and hands the next one not made yet for `camera` to
    /// the worker; plans the work first when it has none for the camera's current scale. `cell` is the map's
    /// template cell, whose layers give the pictures' sizes.
    void step(const platform::Camera& camera, const MapFieldScript* cell);
    /// Forgets the plan: the next step looks at the scene again (its tiles show other cells by then).
    void replan() { planned = false; }

    /// Every picture is made for the camera's current scale.
    bool doneFor(const platform::Camera& camera) const;
    const std::vector<Job>& plannedJobs() const { return jobs; }
    /// The pixels a renderer is drawn at by a camera of that scale.
    static Job jobFor(const platform::SpriteRenderer& renderer, float pixelsPerUnit, float scale = 1);

private:
    void plan(const platform::Camera& camera, const MapFieldScript* cell);
    void add(Job job);

    std::vector<Job> jobs;
    std::size_t next = 0;
    bool planned = false;
    float plannedScale = 0;
    platform::RasterWorker worker;
};
