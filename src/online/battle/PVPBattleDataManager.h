// Checks each message of a live battle before anything acts on it, keeps the last accepted ones, answers the
// referee, and asks for the whole state when a message shows that the game has lost track. What passes
// reaches the match through PVPEventsModel. Every check throws for a body that does not parse.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/protocol/BattleMessages.h"
#include "engine/scene/Component.h"
#include "online/OnlineFwd.h"
#include "online/battle/IPVPBattleController.h"

namespace torvik::PVP::Battle {

class PVPBattleDataManager final : public Component {
public:
    static Ref<PVPBattleDataManager> instance();

    const std::optional<BattleInit>& GetBattleInitData() const { return currentBattleInitData_; }
    const std::optional<PuzzleStart>& GetPuzzleStartData() const { return currentPuzzleStartData_; }
    const std::optional<PuzzleEnd>& GetPuzzleEndData() const { return currentPuzzleEndData_; }
    // The referee's word at BATTLE_END on the trophies of one side, when that side's game named its stakes.
    std::optional<TrophyChange> TrophiesDecided(bool ofSelf) const;
    // The opponent's own rating, which no game can work out: it follows from a strength that only theirs
    // knows. From INIT on; absent for a friend who came by link, of whom the server knows no rating.
    std::optional<int> OpponentRating() const;
    bool isP1() const { return isP1_; }
    bool isInitProcessed() const { return currentBattleInitData_.has_value(); }
    // From an accepted INIT to an accepted BATTLE_END.
    bool isPvpGameplayOngoing() const { return isPvpGameplayOngoing_; }

    template <std::derived_from<IPVPBattleController> Match>
    void RegisterGameBattleController(Match& match) {
        onOpponentMove_ = {&match, [&match](bool isCorrect) { match.OnPVPOpponentMove(isCorrect); }};
        Run(CatchUpController());
    }

    void CheckFriendlyInitData(const std::string& body);
    void CheckBattleInitData(const std::string& body);
    void CheckPuzzleStart(const std::string& body);
    void CheckMoveBroadcast(const std::string& body);
    void CheckPuzzleEnd(const std::string& body);
    void CheckBattleEnd(const std::string& body);
    void CheckHintBroadcast(const std::string& body);
    void CheckRetryBroadcast(const std::string& body);
    void CheckExtraTimeBroadcast(const std::string& body);
    void CheckRematchRequestData(const std::string& body);
    void CheckRematchResponseData(const std::string& body);
    void CheckRematchRequestAck(const std::string& body);

    void SendRequestState(bool isInitialized, std::string_view source);
    void SendRequestState(std::string_view source) { SendRequestState(isInitProcessed(), source); }

    void resetOnResultExit();

private:
    void OnCreated() override;
    Task<> CatchUpController();
    void OnSelfMoveMade(const std::string& move);
    void OnMatchRejoined();
    void RepeatLostRetry(PlayerPuzzlesInfo& self) const;

    bool PassesInitGuard(std::string_view check);
    bool PassesBattleGuard(std::string_view check, const std::string& battleId);
    bool PassesOrderGuard(std::string_view check, int puzzleIdx, bool mayCatchUp = false);
    bool IsOfHeldMatch(std::string_view check, const std::string& matchId) const;
    // Answers whether it was the opponent who used the booster.
    bool TakeBoosterBroadcast(std::string_view check, const std::string& body);
    void SyncClocks(const CurrentPuzzleInfos& infos) const;

    std::optional<BattleInit> currentBattleInitData_;
    std::optional<PuzzleStart> currentPuzzleStartData_;
    std::optional<PuzzleEnd> currentPuzzleEndData_;
    std::optional<BattleEnd> currentBattleEndData_;
    // An end that came while there was no match to hear it.
    std::optional<BattleEnd> unheardEnd_;
    Callback<bool> onOpponentMove_;
    bool isP1_ = false;
    bool isPuzzleActive_ = false;
    bool wasStartUnheard_ = false;
    bool isPvpGameplayOngoing_ = false;
    int lastPuzzleIdx_ = -1;
    // In the current puzzle. Wide, since it starts from what the server says.
    long long retriesSent_ = 0;
};

}  // namespace torvik::PVP::Battle
