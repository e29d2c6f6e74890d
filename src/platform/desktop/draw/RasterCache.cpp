/*
 * Holds finished rasters, each marked with the last frame that used it, and counts their bytes.
 * Make blocks until its rasters are in, while MakeAside and Order start threads whose results wait
 * in futures until they are received. EndFrame takes in what is ready, evicts what is over the
 * bound and moves on to the next frame. The maps have no lock: the code here changes them on the
 * calling thread alone, and the other threads just hand over rasters.
 */
#include "platform/desktop/draw/RasterCache.h"

#include <algorithm>
#include <iterator>

namespace torvik::desktop {
namespace {

// With its bookkeeping, so that a swarm of tiny rasters is bounded too.
std::size_t CostOf(const Raster& raster) {
    // Add and Evict both count by this, so a raster must cost the same when it goes as when it
    // came.
    return raster.bitmap.Bytes() + 256;
}

// Fewer, as a frame in play needs, are made sooner than helpers wake.
constexpr std::size_t kWorthSharing = 6;
// Threads that make rasters aside, each taking every so many.
constexpr std::size_t kAsideThreads = 4;

std::vector<std::size_t> LongestFirst(const std::vector<RasterCache::Wanted>& wanted) {
    std::vector<std::size_t> order(wanted.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indices and leaves `wanted` as it is: efforts 1, 5, 5 give the order 1, 2, 0.
    std::ranges::stable_sort(order, std::ranges::greater{}, [&](std::size_t i) { return wanted[i].effort; });
    return order;
}

}  // namespace

RasterCache::Entries::iterator RasterCache::Add(std::uint64_t key, Raster raster) {
    // Reckoned before the raster is moved into its entry. The entry counts as used by this frame,
    // so an eviction during the frame spares it.
    bytes_ += CostOf(raster);
    ++made_;
    return entries_.emplace(key, Entry{std::make_shared<const Raster>(std::move(raster)), frame_}).first;
}

const std::shared_ptr<const Raster>* RasterCache::Find(std::uint64_t key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.lastUsed = frame_;
    // The pointer outlasts later additions, since an unordered_map does not move its elements when
    // it grows, but not the eviction of this entry.
    return &found->second.raster;
}

void RasterCache::Make(const std::vector<Wanted>& wanted, Crew& crew, std::size_t boundInBytes) {
    if (std::ranges::any_of(wanted, [&](const Wanted& one) { return asideKeys_.contains(one.key); })) {
        // Waits for all that is being made aside, not just for the wanted ones. That empties
        // asideKeys_, so the call below goes no deeper.
        ReceiveAside(true);
        std::vector<Wanted> rest;
        std::ranges::copy_if(wanted, std::back_inserter(rest),
                             [&](const Wanted& one) { return !Has(one.key); });
        Make(rest, crew, boundInBytes);
        return;
    }
    // A new screen's rasters need not stand beside all of the last one's.
    if (wanted.size() >= kWorthSharing) Evict(frame_, boundInBytes / 2);
    // Each job fills a slot of its own, so the threads need no lock. The rasters enter the cache
    // after the last is made; if a job throws, none of them do.
    std::vector<Raster> made(wanted.size());
    if (wanted.size() < kWorthSharing) {
        for (std::size_t i = 0; i < wanted.size(); ++i) made[i] = Finished(wanted[i].job());
    } else {
        const std::vector<std::size_t> order = LongestFirst(wanted);
        crew.ForEach(order.size(), [&](std::size_t nth) {
            const std::size_t i = order[nth];
            made[i] = Finished(wanted[i].job());
        });
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) Add(wanted[i].key, std::move(made[i]));
}

void RasterCache::MakeAside(std::vector<Wanted> wanted, std::size_t boundInBytes) {
    std::erase_if(wanted, [&](const Wanted& one) { return asideKeys_.contains(one.key); });
    if (wanted.empty()) return;
    if (wanted.size() >= kWorthSharing) Evict(frame_, boundInBytes / 2);
    // Dealt out longest first, so that each thread has a like share.
    std::ranges::stable_sort(wanted, std::ranges::greater{}, &Wanted::effort);
    const std::size_t threads = std::min(kAsideThreads, wanted.size());
    for (std::size_t first = 0; first < threads; ++first) {
        std::vector<Wanted> share;
        // Six rasters on four threads are dealt as 0 and 4, 1 and 5, 2, 3.
        for (std::size_t i = first; i < wanted.size(); i += threads) {
            // Must come before the move below. From here until the raster is received, Expects
            // answers yes for the key.
            asideKeys_.insert(wanted[i].key);
            share.push_back(std::move(wanted[i]));
        }
        aside_.push_back(std::async(std::launch::async, [share = std::move(share)] {
            Made made;
            for (const Wanted& one : share) made.emplace_back(one.key, Finished(one.job()));
            return made;
        }));
    }
}

void RasterCache::ReceiveAside(bool waits) {
    for (auto part = aside_.begin(); part != aside_.end();) {
        // A share arrives as a whole, so a finished raster waits for the others of its thread.
        if (!waits && part->wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++part;
            continue;
        }
        Made made = part->get();
        part = aside_.erase(part);
        for (auto& [key, raster] : made) {
            asideKeys_.erase(key);
            // One wanted above what hid it may have been made meanwhile.
            if (!Has(key)) Add(key, std::move(raster));
        }
    }
}

void RasterCache::AwaitOrders() {
    // ReceiveOrders skips what is not ready, so waiting first makes it take them all.
    for (const auto& [key, order] : orders_) order.wait();
    ReceiveOrders();
    ReceiveAside(true);
}

void RasterCache::ReceiveOrders() {
    for (auto order = orders_.begin(); order != orders_.end();) {
        if (order->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++order;
        } else {
            // Steps on before extracting, which would make the iterator useless for going further.
            const auto done = orders_.extract(order++);
            Add(done.key(), done.mapped().get());
        }
    }
}

void RasterCache::EndFrame(std::size_t boundInBytes) {
    ReceiveOrders();
    ReceiveAside(false);
    // Evict gets the number of the ending frame, to spare what it used, and the count then moves
    // on.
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
        // With a bound of 400 nothing goes until the bytes pass 400, and then the oldest go until
        // 300 or less are left. It may stay above that if this frame used the rest.
        if (bytes_ <= boundInBytes / 4 * 3) break;
        // The extracted node keeps the raster alive until its cost is read. Whoever else shares
        // the raster still holds it, though it is no longer counted.
        bytes_ -= CostOf(*entries_.extract(key).mapped().raster);
    }
}

}  // namespace torvik::desktop
