/*
 * Fills a leaderboard row from a server record: the profile from the record's JSON metadata, the
 * score and rank from its own fields. It then tints the player's own row and picks the rank mark
 * and the counter that fit.
 */
#include "online/leagues/SingleLeaderBoardView.h"

#include "backend/protocol/Leagues.h"
#include "backend/protocol/Names.h"
#include "core/DI.h"
#include "online/client/NakamaClient.h"
#include "online/profile/BotListManager.h"
#include "support/Json.h"

namespace torvik::LeaderBoard {

void SingleLeaderBoardView::SetData(const LeaderboardRecord& record) {
    // Text that is not valid JSON throws here, before the row has changed.
    const auto metadata = ParseJson(record.metadata).get<LeaderBoardMetaData>();
    // The bots that stand in for other players in-process wear their own faces.
    view_.profile->SetProfileImage(metadata.dp, OndrixUtils::IsBotFace(metadata.dp));
    view_.profile->SetProfileCountry(metadata.country);
    view_.profile->SetProfileName(backend::names::ToLower(record.username));
    view_.playerScoreText->SetText(record.score.empty() ? "0" : record.score);
    view_.playerRankText->SetText(record.rank);
    // A record with no arena yet (-1) shows the first, never an arena 0 that the ladder does not have.
    view_.arenaNameText->SetText(std::max(metadata.arena, 0) + 1LL);

    const auto& self = DI::di().nakamaClient->selfAccount();
    // The colour is set but not put back, so a row that has shown the player's own record stays
    // tinted.
    if (self && record.ownerId == self->id) view_.selfImage->SetColor(view_.selfColor);
    RankCheck(record.rank);
    CounterCheck(record.leaderboardId);
}

void SingleLeaderBoardView::RankCheck(const std::string& rank) const {
    // Ranks are compared as text: "2" picks mark 1, while "17" or an empty rank picks mark 3. So
    // rankObjects needs at least four entries.
    const std::size_t mark = rank == "1" ? 0 : rank == "2" ? 1 : rank == "3" ? 2 : 3;
    // All marks go off first, since a row filled again may still show its former rank.
    ResetRankObjects();
    view_.rankObjects[mark]->SetActive(true);
}

void SingleLeaderBoardView::ResetRankObjects() const {
    for (const auto& mark : view_.rankObjects) mark->SetActive(false);
}

void SingleLeaderBoardView::CounterCheck(const std::string& leaderboardId) const {
    // Entry 0 is for the world board and entry 1 for any other, so one of the two is active.
    view_.counterObject[0]->SetActive(leaderboardId == kWorldBoardId);
    view_.counterObject[1]->SetActive(leaderboardId != kWorldBoardId);
}

}  // namespace torvik::LeaderBoard
