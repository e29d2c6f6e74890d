// A battle against a person, which a referee on the game server runs: it begins and ends each puzzle, scores
// it, and ends the battle. This side relays its word to the match, reports the player's moves, and hands the
// opponent's answers to the opponent's side.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "backend/protocol/BattleMessages.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "match/battle/BattleSide.h"
#include "online/battle/IPVPBattleController.h"

namespace torvik {

class Image;
class Node;
class PieceDrag;
class PuzzleHeader;
class ScoreProgressUIElement;
class StarOverlayUIManager;

class LiveSide final : public Object, public BattleSide, public IPVPBattleController {
public:
    struct View {
        Ref<OpponentSide> opponentSide;
        Ref<Image> oppOnlineStatus;
        Ref<Node> goGameConnectingUI;
        Ref<StarOverlayUIManager> goStarOverlay;
        Ref<PuzzleHeader> header;
        Ref<PieceDrag> drag;
        Ref<ScoreProgressUIElement> playerScore;
        Ref<ScoreProgressUIElement> opponentScore;
    };

    LiveSide(BattleFlow& match, BattleTally& tally, View view)
        : match_(match), tally_(tally), view_(std::move(view)) {}

    bool RunsThePuzzles() const override { return false; }
    void Begin() override;
    Banner BannerTimes() const override;
    void StartClocks() override;
    void PVPOnSelfMadeMove(const std::string& move, bool isCorrect) override;
    void Settle(BaseCombinedEconomyModel& rewards) const override;

    std::string AnalyticsType() const override;
    std::optional<std::string> RefereesMatchId() const override;

    OppDetails Who() const override;
    Looks Shown() const override;
    Task<std::optional<Answer>> Weigh(bool isCorrect) const override;

    void OnPuzzleStart(const PuzzleStart& msg, bool isDuplicate) override;
    void OnPuzzleEnd(const PuzzleEnd& msg) override;
    void ProcessBattleEnd(const BattleEnd& msg) override;
    void OnPVPOpponentMove(bool isCorrect) override;

private:
    // LiveSide.cpp: the referee's word on the puzzles.
    void InitializePVPForBattle();
    void SubscribePvpEvents();
    void UnsubscribePvpEvents();
    void SetupPast(const PuzzleStart& msg);
    void ResumeAfterRejoin(const PlayerPuzzlesInfo& self, const PlayerPuzzlesInfo& opp);
    void CatchUpClocks();
    void SyncRemainTime(float selfSeconds, float oppSeconds);
    Task<> AnimateOutChessGridCanvasWithDelayAndUpdateIndicator();
    void SetUpStarOverLayItems(const PuzzleEnd& msg);
    void UpdateScoresPvp(const PuzzleEnd& msg);
    void OnOpponentStatusChanged(const PlayerInfoMsg& msg);
    void KeepRefereeAccount(int index, const PlayerPuzzlesInfo& self, const PlayerPuzzlesInfo& opp);

    // LiveUnfinished.cpp: a battle given up before its end.
    void OnBattleAbandoned();
    void RecordUnfinishedBattle();

    BattleFlow& match_;
    BattleTally& tally_;
    View view_;

    // The referee's word on each puzzle that has ended, by index.
    struct RefereeAccount {
        std::vector<PlayerPuzzlesInfo> self;
        std::vector<PlayerPuzzlesInfo> opp;
    } refereeAccount_;
    // The referee's clocks for the puzzle that is about to begin, and when they were read.
    std::optional<std::pair<CurrentPuzzleInfos, double>> refereeClocks_;
    // Until the referee has said where the battle stands.
    bool hasRejoined_ = false;
    // For this puzzle.
    bool hasBoughtExtraTime_ = false;
};

}  // namespace torvik
