/*
 * Diverts log lines and sound calls into vectors that tests query. The log sink is swapped in on
 * construction and the earlier one put back on destruction, so nested captures must end in reverse
 * order. Each voice registers itself with its RecordedSounds and writes to it through a reference,
 * so the RecordedSounds must outlive its voices.
 */
#include "tests/harness/Recorders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace torvik::harness {
namespace {

constexpr std::size_t kLinesShown = 60;

}  // namespace

// lines_ and errors_ are declared before replaced_, so both exist by the time the sink that fills
// them is installed.
CapturedLog::CapturedLog()
    : replaced_(Log::SetSink([this](Log::Level level, std::string_view line) {
          lines_.emplace_back(line);
          if (level >= Log::Level::Error) errors_.emplace_back(line);
      })) {}

CapturedLog::~CapturedLog() {
    Log::SetSink(std::move(replaced_));
    if (!testing::Test::HasFailure()) return;
    // Taking the smaller number keeps the unsigned subtraction from wrapping: 75 lines start at
    // 15, 20 lines at 0.
    for (std::size_t i = lines_.size() - std::min(lines_.size(), kLinesShown); i < lines_.size(); ++i) {
        std::cerr << "  log: " << lines_[i] << '\n';
    }
}

int CapturedLog::Count(std::string_view part) const {
    const auto holdsPart = [&](const std::string& line) { return line.find(part) != line.npos; };
    return static_cast<int>(std::ranges::count_if(lines_, holdsPart));
}

class RecordedSounds::RecordedVoice final : public Voice {
public:
    RecordedVoice(RecordedSounds& record, std::string_view clip) : record_(record), clip_(clip) {
        record_.voices_.push_back(this);
    }
    ~RecordedVoice() override { std::erase(record_.voices_, this); }

    void Play() override {
        record_.played_.push_back(clip_);
        isPlaying_ = true;
        isPaused_ = false;
    }
    // Looping and gain survive a stop, so a looping voice counts again after the next Play.
    void Stop() override { isPlaying_ = false; }
    void SetPaused(bool paused) override { isPaused_ = paused; }
    void SetLooping(bool loops) override { loops_ = loops; }
    void SetPitch(float /*pitch*/) override {}
    void SetGain(float gain) override { gain_ = gain; }

    bool IsLooping(std::string_view clip) const {
        return clip_ == clip && isPlaying_ && loops_ && !isPaused_ && gain_ > 0;
    }

private:
    RecordedSounds& record_;
    std::string clip_;
    bool isPlaying_ = false;
    bool isPaused_ = false;
    bool loops_ = false;
    float gain_ = 1;
};

std::unique_ptr<Voice> RecordedSounds::MakeVoice(std::string_view clip) {
    return std::make_unique<RecordedVoice>(*this, clip);
}

int RecordedSounds::Count(std::string_view clip) const {
    return static_cast<int>(std::ranges::count(played_, clip));
}

bool RecordedSounds::IsLooping(std::string_view clip) const {
    return std::ranges::any_of(voices_, [&](const RecordedVoice* voice) { return voice->IsLooping(clip); });
}

}  // namespace torvik::harness
