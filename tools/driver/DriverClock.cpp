#include "driver/DriverClock.h"

#include "support/PrivateFiles.h"

namespace torvik {
namespace {

using namespace std::chrono_literals;

constexpr const char* kFileName = "driver-clock";

UtcTime ReadSaved(const std::filesystem::path& file) {
    TimeSpan::rep milliseconds = 0;
    return std::ifstream(file) >> milliseconds ? UtcTime(TimeSpan(milliseconds)) : UtcTime();
}

// For update: were it emptied on opening, a start killed or short of space before its first save would send
// the calendar back to today.
std::fstream OpenForUpdate(const std::filesystem::path& file) {
    TryMakePrivateFile(file);
    return std::fstream(file, std::ios::in | std::ios::out);
}

}  // namespace

UtcTime DriverClock::Today() {
    return std::chrono::floor<std::chrono::days>(SystemClock().Now()) + 12h;
}

DriverClock::DriverClock(const std::filesystem::path& dataFolder, UtcTime earliest)
    : clock_(std::max(earliest, ReadSaved(dataFolder / kFileName))),
      file_(OpenForUpdate(dataFolder / kFileName)) {
    Save();
}

void DriverClock::Advance(double seconds) {
    clock_.Advance(std::chrono::duration<double>(seconds));
    if (Now() - saved_ >= 1s) Save();
}

void DriverClock::Save() {
    saved_ = Now();
    file_.seekp(0) << saved_.time_since_epoch().count() << '\n' << std::flush;
}

}  // namespace torvik
