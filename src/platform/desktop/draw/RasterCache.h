// Keeps rasters by the fingerprint of their content and size. Over its bound, it drops the longest unused.
#pragma once

#include <future>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/desktop/draw/Crew.h"
#include "platform/desktop/raster/Rasterize.h"

namespace torvik::desktop {

class RasterCache {
public:
    template <class Make>
    const std::shared_ptr<const Raster>& Get(std::uint64_t key, const Make& make) {
        auto found = entries_.find(key);
        if (found == entries_.end()) found = Add(key, Finished(make()));
        found->second.lastUsed = frame_;
        return found->second.raster;
    }

    bool Has(std::uint64_t key) const { return entries_.contains(key); }
    // Here, or on its way.
    bool Expects(std::uint64_t key) const {
        return Has(key) || orders_.contains(key) || asideKeys_.contains(key);
    }
    // Marks it as used by this frame, if it is here.
    bool Keep(std::uint64_t key) { return Find(key) != nullptr; }
    // The same, giving it.
    const std::shared_ptr<const Raster>* Find(std::uint64_t key);

    // Makes them side by side on the crew's threads, after making room for them among what this frame has
    // not kept.
    struct Wanted {
        std::uint64_t key;
        RasterJob job;
        // Roughly how long the job takes, in any unit: the longest start first, so that none is left alone
        // at the end.
        float effort = 0;
    };
    void Make(const std::vector<Wanted>& wanted, Crew& crew, std::size_t boundInBytes);
    // Has them made on threads of their own while frames go on. They arrive at the end of a frame, and a
    // frame that wants one of them before then waits for them.
    void MakeAside(std::vector<Wanted> wanted, std::size_t boundInBytes);

    // Has it made on another thread, unless it is here or on its way. It arrives at the end of a frame.
    template <class Make>
    void Order(std::uint64_t key, Make make) {
        if (!Has(key) && !orders_.contains(key))
            orders_[key] =
                std::async(std::launch::async, [make = std::move(make)] { return Finished(make()); });
    }
    void AwaitOrders();

    // What the ending frame used is kept whatever the bound.
    void EndFrame(std::size_t boundInBytes);

    std::size_t Bytes() const { return bytes_; }
    std::size_t RastersMade() const { return made_; }

private:
    struct Entry {
        std::shared_ptr<const Raster> raster;
        std::uint64_t lastUsed = 0;
    };
    using Entries = std::unordered_map<std::uint64_t, Entry>;

    static Raster Finished(Raster raster) {
        raster.opaque = OpaqueCore(raster.bitmap);
        raster.inked = InkedBounds(raster.bitmap);
        return raster;
    }
    Entries::iterator Add(std::uint64_t key, Raster raster);
    void ReceiveOrders();
    void ReceiveAside(bool waits);
    // Down to three quarters of the bound, oldest first, sparing what `frame` used.
    void Evict(std::uint64_t frame, std::size_t boundInBytes);

    Entries entries_;
    std::unordered_map<std::uint64_t, std::future<Raster>> orders_;
    using Made = std::vector<std::pair<std::uint64_t, Raster>>;
    std::vector<std::future<Made>> aside_;
    std::unordered_set<std::uint64_t> asideKeys_;
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
    std::size_t made_ = 0;
};

}  // namespace torvik::desktop
