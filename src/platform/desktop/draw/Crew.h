// A few threads of its own that share out a batch of independent jobs with the caller's, which waits for
// the last. Each job must touch only what no other job of the batch touches.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace torvik::desktop {

class Crew {
public:
    // With no helpers every job runs on the caller's thread.
    explicit Crew(int helpers);
    ~Crew();
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    // The helpers this machine can spare for drawing, where more would mostly wait on one another for the
    // memory.
    static int HelpersToSpare();
    // For making rasters, which is mostly reckoning and goes faster with more.
    static int MakersToSpare();

    // Calls `job` once with each number below `count`, in any order, and returns when all have returned.
    // What the first to throw threw is thrown again here.
    void ForEach(std::size_t count, const std::function<void(std::size_t)>& job);

private:
    void Help();
    // Runs jobs of the batch until none is left to claim.
    void Work(std::uint64_t batch);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::uint64_t batch_ = 0;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    std::size_t unfinished_ = 0;
    std::exception_ptr failure_;
    bool isStopping_ = false;
    std::vector<std::thread> helpers_;
};

}  // namespace torvik::desktop
