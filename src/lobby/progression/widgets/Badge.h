// An arena's number on its badge, and the two small widgets that are nothing but badges.
#pragma once

#include <vector>

#include "ui/widgets/GameText.h"

namespace torvik {

class Badge final : public Component {
public:
    struct View {
        Ref<GameText> badgeIndexText;
        // Only large badges have room for it.
        Ref<GameText> playerLevelText;
    };
    explicit Badge(View view) : view_(std::move(view)) {}

    void SetIndex(int index);
    void SetShown(bool shown) { GetNode().SetActive(shown); }

    Event<int> onIndexSet;

private:
    View view_;
};

// Keeps a badge on the player's current arena.
class BadgeIndicator final : public Component {
public:
    explicit BadgeIndicator(Ref<Badge> playerBadge) : playerBadge_(std::move(playerBadge)) {}

private:
    void OnStarted() override;
    void Refresh();

    Ref<Badge> playerBadge_;
};

// The two sides' badges before and during a battle. Both begin on the player's arena as last shown.
class MIlestoneBadgeView final : public Component {
public:
    // Either may be absent.
    struct View {
        Ref<Badge> opponent;
        Ref<Badge> player;
    };
    explicit MIlestoneBadgeView(View view) : view_(std::move(view)) {}

    void SetPlayerIndex(int index) { view_.player->SetIndex(index); }
    void SetOpponentIndex(int index) { view_.opponent->SetIndex(index); }
    void ShowPlayerBadge() { SetShown(view_.player, true); }
    void HidePlayerBadge() { SetShown(view_.player, false); }
    void ShowOpponentBadge() { SetShown(view_.opponent, true); }
    void HideOpponentBadge() { SetShown(view_.opponent, false); }

private:
    void OnCreated() override;
    static void SetShown(const Ref<Badge>& badge, bool shown);

    View view_;
};

}  // namespace torvik
