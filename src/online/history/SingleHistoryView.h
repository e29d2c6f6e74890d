// One row of the history: who was played, how it ended, and either the score or, until its review has been
// opened, the invitation to open it.
#pragma once

#include "online/history/BattleHistory.h"
#include "online/profile/PlayerProfileView.h"

namespace torvik::History::View {

// Shows a battle's outcome as a single image. It keeps no outcome of its own; each call replaces
// the sprite.
class WinIndicator final : public Component {
public:
    // One for each outcome with a mark. An outcome outside these four gets an empty Sprite.
    struct Sprites {
        Sprite winSprite;
        Sprite lossSprite;
        Sprite drawSprite;
        Sprite unfinishedSprite;
    };

    WinIndicator(Ref<Image> winIndicatorImage, Sprites sprites)
        : winIndicatorImage_(std::move(winIndicatorImage)), sprites_(std::move(sprites)) {}

    void SetWinIndicator(MatchStatsData::Outcome outcome);

private:
    Ref<Image> winIndicatorImage_;
    Sprites sprites_;
};

// SetData must come before a click means anything: until then data_ is a default record with
// battle number -1.
class SingleHistoryView final : public Component {
public:
    struct View {
        Ref<PlayerProfileView> oppProfile;
        Ref<PlayerProfileView> playerProfile;
        Ref<GameText> opponentNameText;
        Ref<WinIndicator> battleWinLossIndicatorImage;
        Ref<GameText> battleWinCountText;
        Ref<Node> showSolutionButton;
    };

    explicit SingleHistoryView(View view) : view_(std::move(view)) {}

    void SetData(const BattleHistory& record);
    // There is one callback, so a second subscription replaces the first.
    void SubscribeClick(Callback<const BattleHistory&> callback) {
        onBattleHistoryClicked_ = std::move(callback);
    }
    // Passes a reference to the row's own record, whose contents change when SetData runs again.
    void OnClick() const { onBattleHistoryClicked_(data_); }

private:
    void ShowSolutionIndicator(bool show) const;
    void OnSolutionViewed(int battleNumber) const;

    View view_;
    // A copy, not a reference into the manager's list: that vector grows as battles are saved and
    // may move its records while the row is in use.
    BattleHistory data_;
    Callback<const BattleHistory&> onBattleHistoryClicked_;
};

}  // namespace torvik::History::View
