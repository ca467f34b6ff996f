#include "platform/graphics/RasterBatch.h"

#include "platform/graphics/SpriteAsset.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <numeric>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {

namespace {
constexpr unsigned maxWorkers = 8;
thread_local RasterBatch* currentBatch = nullptr;
} // namespace

RasterBatch::RasterBatch() : previous_(currentBatch) { currentBatch = this; }

RasterBatch::~RasterBatch() {
    for (RasterJob& job : jobs_) SDL_FreeSurface(job.surface);
    if (currentBatch == this) currentBatch = previous_;
}

RasterBatch* RasterBatch::current() { return currentBatch; }

bool RasterBatch::record(const std::shared_ptr<SpriteAsset>& asset, int width, int height) {
    std::size_t sizes = 0;
    for (const RasterJob& job : jobs_) {
        if (job.asset != asset) continue;
        if (job.width == width && job.height == height) return true;
        ++sizes;
    }
    if (sizes >= maxRasters) return false;
    jobs_.push_back({asset, width, height, nullptr, {}});
    return true;
}

void RasterBatch::rasterise() {
    if (jobs_.empty()) return;
    // The largest first, so that no worker is left with a big picture while the others are idle.
    std::vector<std::size_t> order(jobs_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::int64_t(jobs_[a].width) * jobs_[a].height > std::int64_t(jobs_[b].width) * jobs_[b].height;
    });
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < order.size();) {
            jobs_[order[i]].make();
        }
    };
    {
        // This thread takes part; the workers are joined at the end of this block, before anything is stored.
        const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
        const std::size_t helpers = std::min<std::size_t>(std::min(hardware, maxWorkers), jobs_.size()) - 1;
        std::vector<std::jthread> workers;
        workers.reserve(helpers);
        try {
            while (workers.size() < helpers) workers.emplace_back(work);
        } catch (const std::system_error&) {
            // No more threads to be had: those started and this one make the rest.
        }
        work();
    }
    for (RasterJob& job : jobs_)
        storeRaster(*job.asset, job.width, job.height, std::exchange(job.surface, nullptr), job.error);
    jobs_.clear();
}

} // namespace platform
