// The calendar of a driven game. It moves only with the frames, and its place is kept in the data folder, so
// the next run carries on from there rather than going back in time.
#pragma once

#include <filesystem>
#include <fstream>

#include "support/Clock.h"

namespace torvik {

class DriverClock final : public Clock {
public:
    // Noon, UTC: runs made on one day repeat exactly, and none meets midnight by chance.
    static UtcTime Today();

    DriverClock(const std::filesystem::path& dataFolder, UtcTime earliest);
    ~DriverClock() override { Save(); }

    UtcTime Now() const override { return clock_.Now(); }
    TimeSpan UtcOffset() const override { return {}; }
    void Advance(double seconds);

private:
    void Save();

    ManualClock clock_;
    std::fstream file_;
    UtcTime saved_;
};

}  // namespace torvik
