// Stand-ins that keep what the game said and played, for a test to read.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "support/Log.h"

namespace torvik::harness {

// Takes the place of standard error while it lives, and prints its last lines if the test failed.
class CapturedLog {
public:
    CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog();

    // How many lines hold `part`.
    int Count(std::string_view part) const;
    // Errors and exceptions.
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    Log::Sink replaced_;
};

class RecordedSounds final : public AudioDevice {
public:
    std::unique_ptr<Voice> MakeVoice(std::string_view clip) override;

    // The clips started, in order, muted or not.
    const std::vector<std::string>& Played() const { return played_; }
    int Count(std::string_view clip) const;
    // Playing in a loop, and neither paused nor muted.
    bool IsLooping(std::string_view clip) const;
    void Clear() { played_.clear(); }

private:
    class RecordedVoice;

    std::vector<std::string> played_;
    std::vector<const RecordedVoice*> voices_;
};

}  // namespace torvik::harness
