// Makes the button on its node open the privacy policy, or show its address where nothing can open it.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace torvik {

class PrivacyPolicyLink final : public Component {
public:
    // A page of the game's own as the path of its file, the folder on a line of its own.
    static std::string Readable(const std::string& url);

private:
    void OnStarted() override;
    Task<> Open();

    Routine opening_;
};

}  // namespace torvik
