// The mood of the battle screen: the counter bar makes way, a line urges the player on as a puzzle starts,
// and the background pulses red while their time is low.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

class TKUISetter final : public Component {
public:
    struct View {
        Ref<Node> objectiveText;
        Ref<Node> warningImage;
    };

    explicit TKUISetter(View view) : view_(std::move(view)) {}

    // The index by which the scene picks its colours; -1 for an arena that is not listed.
    static int currentArena();

private:
    void OnStarted() override;
    Task<> SetObjectiveText();
    void OnShowWarningBG();
    void SetupWarningAnimSequence();
    void OnHideWarningBG();

    View view_;
};

}  // namespace torvik
