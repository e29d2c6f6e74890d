/*
 * Runs a batch of numbered jobs on the calling thread and the helpers together. ForEach posts the
 * batch under the mutex, wakes the helpers and claims jobs itself through Work, then sleeps until
 * the count of unfinished jobs is zero. The members hold a single batch, so a second shared one
 * must not begin on the same crew, from a job or from another thread, before the first has
 * returned.
 */
#include "platform/desktop/draw/Crew.h"

#include <algorithm>
#include <utility>

namespace torvik::desktop {
namespace {

constexpr int kMostHelpers = 3;
constexpr int kMostMakers = 7;

int Spare(int most) {
    // The count may be 0 where the machine cannot tell, which gives -1 and is clamped to no
    // helpers; 16 threads give 15, clamped to `most`.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, most);
}

}  // namespace

Crew::Crew(int helpers) {
    for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { Help(); });
}

Crew::~Crew() {
    {
        const std::lock_guard lock(mutex_);
        isStopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

int Crew::HelpersToSpare() {
    return Spare(kMostHelpers);
}

int Crew::MakersToSpare() {
    return Spare(kMostMakers);
}

void Crew::ForEach(std::size_t count, const std::function<void(std::size_t)>& job) {
    if (helpers_.empty() || count <= 1) {
        for (std::size_t i = 0; i < count; ++i) job(i);
        return;
    }
    std::uint64_t batch = 0;
    {
        const std::lock_guard lock(mutex_);
        job_ = &job;
        batch = ++batch_;
        count_ = unfinished_ = count;
        next_ = 0;
        failure_ = nullptr;
    }
    wake_.notify_all();
    Work(batch);
    std::unique_lock lock(mutex_);
    // The helpers hold a pointer to the caller's `job`, so returning sooner would leave them
    // calling something gone.
    finished_.wait(lock, [&] { return unfinished_ == 0; });
    job_ = nullptr;
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Crew::Help() {
    std::uint64_t seen = 0;
    while (true) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return isStopping_ || batch_ != seen; });
            if (isStopping_) return;
            seen = batch_;
        }
        Work(seen);
    }
}

void Crew::Work(std::uint64_t batch) {
    std::unique_lock lock(mutex_);
    // One that wakes late finds its batch over, or another begun, and claims nothing.
    while (batch_ == batch && next_ < count_) {
        const std::size_t index = next_++;
        const auto& job = *job_;
        lock.unlock();
        std::exception_ptr failure;
        try {
            job(index);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        // A throw does not end the batch: the jobs left still run, and later failures are dropped.
        if (failure && !failure_) failure_ = failure;
        if (--unfinished_ == 0) finished_.notify_all();
    }
}

}  // namespace torvik::desktop
