// Asks the app store to show its "rate this game" sheet. A failure is only logged.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

class GoogleIAReviewManager final : public Component {
public:
    void RequestReview() { Run(LaunchReview()); }

private:
    static Task<> LaunchReview();
};

class AppReviewManager final : public Component {
public:
    explicit AppReviewManager(Ref<GoogleIAReviewManager> androidReviewManager)
        : androidReviewManager_(std::move(androidReviewManager)) {}

    void RequestReview() const { androidReviewManager_->RequestReview(); }

private:
    void OnStarted() override;

    Ref<GoogleIAReviewManager> androidReviewManager_;
};

}  // namespace torvik
