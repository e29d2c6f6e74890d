// The fixture of live battles: the whole game, and a scripted second player on the same backend and clock.
#pragma once

#include "core/GameRuntimeData.h"
#include "core/results/MatchStatsData.h"
#include "economy/EconomyManager.h"
#include "economy/wallet/MatchResultData.h"
#include "engine/scene/Scenes.h"
#include "match/battle/TorvikMatchManager.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "tests/backend/ScriptedPlayer.h"
#include "tests/harness/BattlePlayer.h"
#include "tests/online/OnlineTest.h"

namespace torvik {

// A test usually calls StartLiveBattle(), then Solve() or SolveFrom(), then Result(), which checks
// the scores on the way.
class LiveTest : public OnlineTest {
public:
    using Outcome = MatchStatsData::Outcome;

    LiveTest() {
        // Done in the constructor, so the setting is in place before a test starts the game.
        EditJson("remote-config/in-process.json", [](Json& config) { config["Features"] = "features.json"; });
    }

    // Lives and plays within the game's frames.
    backend::ScriptedPlayer& Rival() {
        // The first call seats the rival under the scene root, whose frames then drive it; later
        // calls return the same player.
        if (!seat_) seat_ = Scenes::Root().AddChild().Add<Seat>(Backend());
        return seat_->player;
    }

    void MeetRival() {
        // The rival asks for a game at the player's own rating, so that the two are matched when
        // "play" is tapped.
        Rival().FindOpponent(DI::di().economyManager->GetSelfElo(), 0);
        Tap("play");
        WaitForScene(kMatchmaking);
    }

    void StartLiveBattle() {
        StartInLobby();
        MeetRival();
        WaitForScene(kBattle);
    }

    // The manager is tested first, because there may be no match to ask outside a battle.
    static bool CanMove() { return DI::di().torvikMatchManager && BattlePlayer::Match().CanPlayerMove(); }

    void WaitForPuzzle(int index) {
        // The count of puzzles played equals the index of the current one: 0 played means puzzle 0
        // is on the board.
        WaitUntil([&] { return CanMove() && BattlePlayer::Match().intTotalQuestionsPlayed() == index; },
                  "puzzle " + std::to_string(index), 40);
    }

    void Solve(int index) {
        WaitForPuzzle(index);
        BattlePlayer(Drive()).Solve();
    }

    void SolveFrom(int first) {
        // Puzzles before `first` must be over already, or the wait in Solve() runs out. With five
        // puzzles, SolveFrom(2) solves 2, 3 and 4.
        for (int index = first; index < std::ssize(Battle().battleConfig.puzzles); ++index) Solve(index);
    }

    // Waits for the result screen, and holds its scores against the referee's.
    const MatchStatsData& Result() {
        WaitForScene(kResult, 60);
        const MatchStatsData& stats = *GameRuntimeData::LastResult().Stats;
        const auto end = Rival().Last<BattleEnd>(OpCode::BATTLE_END);
        // The referee reports by first and second player, so the player's id decides which scores
        // are whose.
        const bool isP1 = end.p1PlayerInfo.pid == Battle().selfPid();
        EXPECT_EQ(stats.PlayerScore, Total(end.getSelfPast(isP1)));
        EXPECT_EQ(stats.OpponentScore, Total(end.getOppPast(isP1)));
        return stats;
    }

    static int Fee() { return DI::di().economyManager->GetBattleFee(); }
    static int Prize() { return DI::di().economyManager->GetCurrentMilestoneReward().economy.coins; }

private:
    struct Seat final : Component {
        explicit Seat(const std::shared_ptr<backend::Backend>& server)
            : player(server, Platform::Current().settings->servers.serverKey, "rival-device",
                     *Platform::Current().clock) {}
        void OnFrame() override { player.Update(); }

        backend::ScriptedPlayer player;
    };

    static int Total(const std::vector<PlayerPuzzlesInfo>& puzzles) {
        int total = 0;
        for (const PlayerPuzzlesInfo& puzzle : puzzles) total += puzzle.score;
        return total;
    }

    Ref<Seat> seat_;
};

}  // namespace torvik
