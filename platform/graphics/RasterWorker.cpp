/*
 * Hands picture making to one background thread through two queues: `request` fills `queued_`,
 * `work` moves each job to `done_`, and `collect` stores the results. The mutex guards the queues
 * alone; the sprite caches are read and written here without it, so `request` and `collect` belong
 * on the thread that draws.
 */
#include "platform/graphics/RasterWorker.h"

#include "platform/graphics/SpriteAsset.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace platform {

namespace {
bool hasRaster(const SpriteAsset& asset, int width, int height) {
    return std::ranges::any_of(asset.rasters,
                               [&](const SpriteAsset::Raster& r) { return r.width == width && r.height == height; });
}
} // namespace

RasterWorker::~RasterWorker() {
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
    // Only after the join: until then the worker may still add a surface here.
    for (RasterJob& job : done_) SDL_FreeSurface(job.surface);
}

bool RasterWorker::request(const Sprite& sprite, float width, float height) {
    const std::shared_ptr<SpriteAsset>& asset = sprite.asset_;
    if (!asset || asset->fixed || asset->svg.empty()) return false;
    // Sizes are compared after `rasterStep`, so requests that round alike share one picture.
    const int w = rasterStep(width), h = rasterStep(height);
    if (hasRaster(*asset, w, h)) return false;
    {
        const std::scoped_lock lock(mutex_);
        const auto same = [&](const RasterJob& job) { return job.asset == asset && job.width == w && job.height == h; };
        if (std::ranges::any_of(queued_, same) || std::ranges::any_of(done_, same)) return false;
        queued_.push_back({asset, w, h, nullptr, {}});
    }
    if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
    wake_.notify_one();
    return true;
}

void RasterWorker::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [&] { return !queued_.empty(); })) {
        // The job stays queued while it is made, so that a request for the same picture meanwhile sees it.
        RasterJob job{queued_.front().asset, queued_.front().width, queued_.front().height, nullptr, {}};
        lock.unlock();
        job.make();
        lock.lock();
        // Still the same job: only this thread pops, and `request` adds at the back. Both moves
        // happen under one lock, so others never find the job missing from both queues.
        queued_.pop_front();
        done_.push_back(std::move(job));
    }
}

std::size_t RasterWorker::collect() {
    std::vector<RasterJob> finished;
    {
        const std::scoped_lock lock(mutex_);
        // Swapped out so that the worker is not held up while the pictures are stored.
        finished.swap(done_);
    }
    for (RasterJob& job : finished) {
        // Drawing may have made the same picture meanwhile.
        if (hasRaster(*job.asset, job.width, job.height))
            SDL_FreeSurface(job.surface);
        else
            storeRaster(*job.asset, job.width, job.height, job.surface, job.error);
    }
    return finished.size();
}

std::size_t RasterWorker::pending() const {
    const std::scoped_lock lock(mutex_);
    return queued_.size() + done_.size();
}

} // namespace platform
