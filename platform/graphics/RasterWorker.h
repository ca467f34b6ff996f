#pragma once

#include "platform/graphics/SpriteAsset.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// Makes pictures on a thread of its own while its owner goes on. `request` queues a sprite at a drawn size;
/// `collect`, on the owner's thread, stores the finished ones in their sprites' caches, where drawing finds them.
/// The thread starts at the first request; the destructor waits for the picture in progress, if any, and drops
/// the rest.
class RasterWorker {
public:
    RasterWorker() = default;
    ~RasterWorker();
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    /// Queues the picture of `sprite` drawn at about `width` x `height` pixels; false when there is nothing to
    /// make: no SVG, or a picture of that size is cached or queued already.
    bool request(const Sprite& sprite, float width, float height);
    /// Stores the pictures finished so far, in the order they were requested; returns how many.
    std::size_t collect();
    /// Pictures requested and not collected yet.
    std::size_t pending() const;

private:
    void work(const std::stop_token& stop);

    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<RasterJob> queued_;
    std::vector<RasterJob> done_;
    // Last, so that the thread has stopped before the queues go.
    std::jthread thread_;
};

} // namespace platform
