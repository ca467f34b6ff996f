#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/SpriteAsset.h"

namespace platform {

/// While alive, on the thread that made it, a sprite asked for a size it has no picture of records that size and
/// hands out white instead of rasterising at once. `rasterise` then makes every recorded picture side by side and
/// stores them in their sprites' caches, so that asking again finds them all: a frame's drawing waits for its
/// slowest picture rather than for all of them in turn.
class RasterBatch {
public:
    RasterBatch();
    ~RasterBatch();
    RasterBatch(const RasterBatch&) = delete;
    RasterBatch& operator=(const RasterBatch&) = delete;

    /// The batch recording on this thread, or null.
    static RasterBatch* current();

    /// Pictures recorded and not made yet.
    std::size_t pending() const { return jobs_.size(); }
    /// Makes the recorded pictures, on worker threads that have ended when it returns, and stores them in the
    /// order they were recorded, as making them one by one would have.
    void rasterise();

private:
    friend class Sprite;
    /// False when the picture is left to the caller: a batch records no more sizes of one sprite than its cache
    /// keeps, so that none of them is dropped before it is drawn.
    bool record(const std::shared_ptr<SpriteAsset>& asset, int width, int height);

    std::vector<RasterJob> jobs_;
    RasterBatch* previous_;
};

} // namespace platform
