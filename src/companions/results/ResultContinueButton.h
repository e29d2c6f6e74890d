// A button with two faces: "continue", and "claim the reward".
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace torvik {

class ResultContinueButton final : public Component {
public:
    // A face may consist of several nodes, which are switched together; an empty list leaves
    // nothing to switch.
    struct View {
        std::vector<Ref<Node>> continueObjects;
        std::vector<Ref<Node>> claimRewardObjects;
    };

    explicit ResultContinueButton(View view) : view_(std::move(view)) {}

    // Hides both faces.
    void Refresh() { Show(false, false); }
    void SetAsContinueButton() { Show(true, false); }
    void SetAsClaimRewardButton() { Show(false, true); }

private:
    // Sets both faces on each call, so the last call decides. A node in both lists ends up as
    // `claims` says.
    void Show(bool continues, bool claims) {
        for (const auto& node : view_.continueObjects) node->SetActive(continues);
        for (const auto& node : view_.claimRewardObjects) node->SetActive(claims);
    }

    View view_;
};

}  // namespace torvik
