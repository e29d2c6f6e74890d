// Sound through OpenAL. A thread opens the device and synthesises the clips, so no frame waits for either; a
// voice that is asked to play too early starts once its clip is ready. The music is made a piece at a time
// while it plays. With no device everything stays silent.
#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "platform/desktop/sound/Recipe.h"
#include "platform/desktop/sound/Synthesizer.h"

namespace torvik::desktop {

class OpenAlAudio final : public AudioDevice {
public:
    // Throws for a recipe that is wrong.
    explicit OpenAlAudio(const std::filesystem::path& recipeFolder);
    // Its voices go first.
    ~OpenAlAudio() override;

    std::unique_ptr<Voice> MakeVoice(std::string_view clip) override;
    float ClipSeconds(std::string_view clip) const override;

    // Once a frame.
    void Update(bool isAudible);

private:
    class Output;
    class Feed;
    class Source;
    struct Clip {
        Recipe recipe;
        // One or the other: a long clip is made as it plays rather than held whole.
        unsigned buffer = 0;
        std::optional<SampleStream> stream;
        std::atomic<bool> isReady = false;
    };

    void Prepare(const std::stop_token& stop);

    std::map<std::string, Clip, std::less<>> clips_;
    std::vector<Source*> sources_;
    // The thread's, until it has been joined.
    std::unique_ptr<Output> output_;
    std::atomic<bool> isOpen_ = false;
    bool isAudible_ = true;
    std::jthread thread_;
};

}  // namespace torvik::desktop
