// The lobby's league tab: the player's weekly league with its prizes and the time left, or the world board.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/ScrollView.h"
#include "online/leagues/SingleLeaderBoardView.h"

namespace torvik::Leaderboard {

class LeaderBoardManager final : public Component {
public:
    struct View {
        Ref<ScrollView> scrollRect;
        std::function<LeaderBoard::SingleLeaderBoardView&(Node& container)> singleLeaderBoardTemplate;
        // Shown on a board with nobody on it.
        Ref<Node> emptyNotice;
        Ref<LeaderBoard::SingleLeaderBoardView> SelfPositionView;
        Ref<Node> worldPanel;
        Ref<Node> weeklyPanel;
        Ref<GameText> tournamentText;
        // In the order of the leagues.
        std::vector<Ref<Node>> tournamentBadges;
        Ref<GameText> expiryText;
        std::vector<Ref<GameText>> prizeTexts;
        Ref<Node> info;
    };

    explicit LeaderBoardManager(View view) : view_(std::move(view)) {}

    void SwitchLeaderBoards();
    void OnInfoButtonClicked() const { view_.info->SetActive(!view_.info->IsActive()); }

private:
    void OnStarted() override;
    Task<> ShowOwnLeague();
    Task<> KeepTheCountdown();
    void ShowCountdown() const;
    Task<> ListLeaderboard(std::string leaderboardId);
    void Show(const LeaderboardPage& page);
    void SetTournamentBadge(const std::string& tournamentId) const;

    View view_;
    Routine listing_;
    // Of the league shown, for the countdown.
    std::string expiryTime_;
};

// Brings in the objects of the information panel one after another, each time it is shown.
class LeaderBoardInfoAnimation final : public Component {
public:
    LeaderBoardInfoAnimation(std::vector<Ref<Node>> objectsToAnimate, float pauseDuration)
        : objectsToAnimate_(std::move(objectsToAnimate)), pauseDuration_(pauseDuration) {}

private:
    void OnEnabled() override;
    void OnDisabled() override;
    Task<> AnimateInTurn();

    std::vector<Ref<Node>> objectsToAnimate_;
    float pauseDuration_;
};

}  // namespace torvik::Leaderboard
