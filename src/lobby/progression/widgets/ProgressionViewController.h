// The lobby's progress area. It shows the collapsed bar, or the ladder when a reward is waiting or the player
// asks for it. The lobby's entry sequence waits while it is busy, which it is for as long as the ladder is
// open.
#pragma once

#include <string>
#include <vector>

#include "engine/input/Button.h"

namespace torvik {

class MilestoneController;
class ProgressCollapsedView;

enum class LobbyType { Main, Sub };

class ProgressionViewController final : public Component {
public:
    struct View {
        Ref<ProgressCollapsedView> collapsedView;
        Ref<MilestoneController> expandedView;
        Ref<Button> openButton;
        // Shown while the ladder is expanded; it collapses it.
        Ref<Button> expandButton;
        // What the ladder hides of the lobby, and what it shows.
        std::vector<Ref<Node>> itemsToHide;
        std::vector<Ref<Node>> itemsToShow;
    };
    explicit ProgressionViewController(View view) : view_(std::move(view)) {}

    void Trigger();
    bool isBusy() const;
    LobbyType currentLobbyType() const { return currentLobbyType_; }
    std::string GetCurrentLobbyScreenName() const;
    void ExpandView();
    void CollapseView();
    // Swaps the lobby's parts as for the open ladder, and leaves the two views as they are.
    void ShowItem() { SwitchItems(true); }

private:
    void OnCreated() override;
    void SetLobbyType(LobbyType type);
    void SwitchItems(bool expanded);

    View view_;
    LobbyType currentLobbyType_ = LobbyType::Main;
};

}  // namespace torvik
