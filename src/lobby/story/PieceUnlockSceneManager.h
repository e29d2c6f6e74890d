// Announces something new under the current node's heading, and goes on at a tap anywhere.
#pragma once

#include "engine/draw/Label.h"
#include "engine/input/Button.h"

namespace torvik {

class PieceUnlockSceneManager final : public Component {
public:
    struct View {
        // Both keep the scene's own words where the node has none.
        Ref<Label> tmpHeading;
        Ref<Label> tmpDetails;
        Ref<Button> btClickReciever;
        bool boolIsDebugMode = true;
    };

    explicit PieceUnlockSceneManager(View view) : view_(std::move(view)) {}

private:
    void OnStarted() override;
    void Initialize();
    void OnTapReceived() const;

    View view_;
};

}  // namespace torvik
