#include "platform/desktop/draw/RasterCache.h"

namespace torvik::desktop {
namespace {

// With its bookkeeping, so that a swarm of tiny rasters is bounded too.
std::size_t CostOf(const Raster& raster) {
    return raster.bitmap.Bytes() + 256;
}

// Fewer, as a frame in play needs, are made sooner than helpers wake.
constexpr std::size_t kWorthSharing = 6;

}  // namespace

RasterCache::Entries::iterator RasterCache::Add(std::uint64_t key, Raster raster) {
    bytes_ += CostOf(raster);
    ++made_;
    return entries_.emplace(key, Entry{std::make_shared<const Raster>(std::move(raster)), frame_}).first;
}

bool RasterCache::Keep(std::uint64_t key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return false;
    found->second.lastUsed = frame_;
    return true;
}

void RasterCache::Make(const std::vector<Wanted>& wanted, Crew& crew, std::size_t boundInBytes) {
    // A new screen's rasters need not stand beside all of the last one's.
    if (wanted.size() >= kWorthSharing) Evict(frame_, boundInBytes / 2);
    std::vector<Raster> made(wanted.size());
    const auto make = [&](std::size_t i) { made[i] = Finished(wanted[i].job()); };
    if (wanted.size() < kWorthSharing) {
        for (std::size_t i = 0; i < wanted.size(); ++i) make(i);
    } else {
        crew.ForEach(wanted.size(), make);
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) Add(wanted[i].key, std::move(made[i]));
}

void RasterCache::AwaitOrders() {
    for (const auto& [key, order] : orders_) order.wait();
    ReceiveOrders();
}

void RasterCache::ReceiveOrders() {
    for (auto order = orders_.begin(); order != orders_.end();) {
        if (order->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++order;
        } else {
            const auto done = orders_.extract(order++);
            Add(done.key(), done.mapped().get());
        }
    }
}

void RasterCache::EndFrame(std::size_t boundInBytes) {
    ReceiveOrders();
    Evict(frame_++, boundInBytes);
}

void RasterCache::Evict(std::uint64_t frame, std::size_t boundInBytes) {
    if (bytes_ <= boundInBytes) return;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> oldestFirst;
    for (const auto& [key, entry] : entries_) {
        if (entry.lastUsed != frame) oldestFirst.emplace_back(entry.lastUsed, key);
    }
    std::ranges::sort(oldestFirst);
    // Going well under the bound makes this sort a rare event.
    for (const auto& [lastUsed, key] : oldestFirst) {
        if (bytes_ <= boundInBytes / 4 * 3) break;
        bytes_ -= CostOf(*entries_.extract(key).mapped().raster);
    }
}

}  // namespace torvik::desktop
