// The second link of start-up: asks a new player how strong they are, once. The answer picks their journey
// and the base of their rating.
#pragma once

#include "core/config/ExpertiseChoice.h"
#include "core/saving/ExpertiseLevel.h"

namespace torvik {

class Button;

namespace Expertise {

class ExpertiseSelectManager final : public ExpertiseChoice {
public:
    struct View {
        Ref<Node> view;
        Ref<Button> easyButton;
        Ref<Button> mediumButton;
        Ref<Button> hardButton;
    };

    explicit ExpertiseSelectManager(View view) : view_(std::move(view)) {}

    static ExpertiseLevel fromString(std::string_view level) { return ParseExpertiseLevel(level); }

    bool isReady() const override { return isReady_; }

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
