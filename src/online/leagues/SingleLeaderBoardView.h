// One row of a board.
#pragma once

#include <array>
#include <string>

#include "online/profile/PlayerProfileView.h"
#include "platform/services/GameServerTypes.h"

namespace torvik::LeaderBoard {

class SingleLeaderBoardView final : public Component {
public:
    struct View {
        // Face, name and flag.
        Ref<PlayerProfileView> profile;
        Ref<GameText> playerScoreText;
        Ref<GameText> playerRankText;
        Ref<GameText> arenaNameText;
        // For the first three ranks, and for any other.
        std::array<Ref<Node>, 4> rankObjects;
        // What the score counts: on the world board, and in a league.
        std::array<Ref<Node>, 2> counterObject;
        Ref<Image> selfImage;
        Color selfColor;
    };

    explicit SingleLeaderBoardView(View view) : view_(std::move(view)) {}

    // Throws a Json::exception for metadata that does not parse.
    void SetData(const LeaderboardRecord& record);
    void SetActive(bool isActive) const { GetNode().SetActive(isActive); }

private:
    void RankCheck(const std::string& rank) const;
    void ResetRankObjects() const;
    void CounterCheck(const std::string& leaderboardId) const;

    View view_;
};

}  // namespace torvik::LeaderBoard
