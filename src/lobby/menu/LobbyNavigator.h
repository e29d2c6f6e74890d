// The lobby's tab bar. Each tab shows one panel in place of the last, and says whether the counter bar shows
// with it.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace torvik {
namespace UIUtils::Navigation::Lobby {

class LobbyNavButton final : public Component {
public:
    struct View {
        Ref<Node> activeStateObject;
        Ref<Node> disabledStateObject;
        Ref<Node> linkedPanel;
        // Not available yet: a tap shows a toast.
        bool isBlocked = false;
        bool isHudHidden = false;
    };

    explicit LobbyNavButton(View view) : view_(std::move(view)) {}

    void Activate() { ShowSelected(true); }
    void Deactivate() { ShowSelected(false); }
    void OnClick() { onButtonClick_(*this); }
    void ListenClick(Callback<LobbyNavButton&> callback) { onButtonClick_ = std::move(callback); }

    bool IsBlocked() const { return view_.isBlocked; }
    Node& LinkedPanel() const { return view_.linkedPanel; }
    bool isHudHidden() const { return view_.isHudHidden; }

private:
    void ShowSelected(bool selected);

    View view_;
    Callback<LobbyNavButton&> onButtonClick_;
};

class LobbyNavigator final : public Component {
public:
    // The tab whose panel is showing starts selected.
    explicit LobbyNavigator(std::vector<Ref<LobbyNavButton>> navButtons)
        : navButtons_(std::move(navButtons)) {}

    void BlockNav() { isNavigationBarButtonBlocked_ = true; }
    // A second from now.
    void UnBlockNav() { Run(WaitAndUnblock()); }
    void OnButtonClick(LobbyNavButton& tab);

private:
    void OnStarted() override;
    void BakeDict();
    void SetDefaultState();
    Task<> WaitAndUnblock();
    static void EnableDisableHUD(bool isHudHidden);

    std::vector<Ref<LobbyNavButton>> navButtons_;
    Ref<LobbyNavButton> currentButton_;
    bool isNavigationBarButtonBlocked_ = false;
};

}  // namespace UIUtils::Navigation::Lobby

using UIUtils::Navigation::Lobby::LobbyNavButton;
using UIUtils::Navigation::Lobby::LobbyNavigator;

}  // namespace torvik
