// The second link of start-up: asks a new player how strong they are, once. The answer picks their journey
// and the base of their rating.
#pragma once

#include "core/saving/ExpertiseLevel.h"
#include "engine/scene/Component.h"

namespace torvik {

class Button;

namespace Expertise {

class ExpertiseSelectManager final : public Component {
public:
    struct View {
        Ref<Node> view;
        Ref<Button> easyButton;
        Ref<Button> mediumButton;
        Ref<Button> hardButton;
    };

    explicit ExpertiseSelectManager(View view) : view_(std::move(view)) {}

    static ExpertiseLevel fromString(std::string_view level) { return ParseExpertiseLevel(level); }

    // Answered, now or on an earlier run.
    bool isReady() const { return isReady_; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void CheckForReady();
    void OnEasySelect() { Select(ExpertiseLevel::EASY); }
    void OnMediumSelect() { Select(ExpertiseLevel::MEDIUM); }
    void OnHardSelect() { Select(ExpertiseLevel::HARD); }
    void Select(ExpertiseLevel level);
    void Exit();

    View view_;
    bool isReady_ = false;
};

}  // namespace Expertise

using Expertise::ExpertiseSelectManager;

}  // namespace torvik
