// Holds the current battle's online state: its mode, the joined match, the opponent and the server's
// puzzles. It joins matches, carries messages both ways, keeps the connection alive, and sends the player to
// the lobby when the server falls silent. It lasts as long as the process, since a battle spans three scenes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/protocol/BattleConfig.h"
#include "core/CurrentBattle.h"
#include "core/results/OppDetails.h"
#include "online/OnlineFwd.h"
#include "online/battle/PvpGameMode.h"
#include "platform/services/GameServerTypes.h"

namespace torvik::PVP {

class PVPGameManager final : public CurrentBattle {
public:
    static constexpr float HEARTBEAT_DELAY = 8;
    static constexpr float kDefaultSilenceSeconds = 40;

    PvpGameMode GetCurrentGameMode() const { return pvpGameMode_; }
    bool isPvP() const override { return isPvPExact() || isPvF(); }
    bool isPvPExact() const { return pvpGameMode_ == PvpGameMode::PVP; }
    bool isPvB() const override { return pvpGameMode_ == PvpGameMode::PVB; }
    bool isPvF() const { return pvpGameMode_ == PvpGameMode::PVF; }
    // The puzzles come from `battleConfig`.
    bool isNakamaGame() const override { return isPvP() || isPvB(); }
    bool isTutorial() const override { return pvpGameMode_ == PvpGameMode::TUTORIAL; }
    bool isPlaying() const { return pvpGameMode_ != PvpGameMode::NOT_PLAYING; }

    void OnPvpStart() { pvpGameMode_ = PvpGameMode::PVP; }
    void OnPvfStart() { pvpGameMode_ = PvpGameMode::PVF; }
    void OnPvbStart() { pvpGameMode_ = PvpGameMode::PVB; }
    void OnTutorialStart() { pvpGameMode_ = PvpGameMode::TUTORIAL; }

    // Empty when no match is joined.
    std::string MatchId() const { return currentMatch ? currentMatch->id : std::string(); }
    std::string selfPid() const;

    // Joins a friend's room or a rematch. False when the server refuses or cannot be reached.
    Task<bool> JoinFriendly(std::string matchId, std::string difficulty);
    // The matchmaking scene has opened for the room that was joined.
    void JoinFriendlyResume();
    void JoinPVPResume();
    void LeaveMatch();
    // Looks the opponent up, once a match, and raises OnOpponentFound.
    void UpdateOpp(const std::string& pid);

    // Ends the search for good: a match that is only half joined is left, and later ones are not joined.
    void SettleForBot();
    // Answers whether a playable battle is in place.
    Task<bool> FetchBattleConfigForPvB();
    static void FillJourneyNodesForNakamaGames(const BattleConfig& config);

    // Forgets the battle. It does not leave the match on the server: call LeaveMatch first for that.
    void OnGameExit() override;
    void resetOnResultExit();
    std::optional<float> PlayerOfflineDelay() const override;
    void ExitToLobby();

    void SendMessage(int opCode, const std::string& msg);
    void OnReceivedMatchState(const MatchMessage& message);

    // The watchdog that listens for silence.
    void OnMsgReceived(bool isInit);
    void StartMsgWaitTimer() { OnMsgReceived(false); }
    void StopMsgWaitTimer() { waitForMessageRoutine_.Stop(); }

    // The live opponent, as the history names them.
    OppDetails OpponentDetails() const;

    std::optional<User> oppAccount;
    std::optional<JoinedMatch> currentMatch;
    BattleConfig battleConfig;
    float waitForAnyMsgDelay = kDefaultSilenceSeconds;
    // The next matchmaking scene opens a rematch.
    bool isRematch = false;

private:
    void OnCreated() override;
    void OnFrame() override;

    void HookSocket();
    void OnMatchmakerMatched(const MatchmakerMatched& matched);
    Task<> JoinMatched(std::string matchId);
    void OnMatchPresence(const MatchPresence& presence);
    void Resume(PvpGameMode mode);
    void FindOpponentAmong(const std::vector<std::string>& userIds);
    Task<> LookUpOpponent(std::string pid);
    Task<> Send(int opCode, std::string msg);
    void Dispatch(int opCode, const std::string& body);
    Task<> DisconnectOnNoMessage();
    Task<> KickToLobby();

    PvpGameMode pvpGameMode_ = PvpGameMode::NOT_PLAYING;
    float timeSinceLastHeartbeat_ = 0;
    bool isSearchOver_ = false;
    Routine joining_;
    Routine lookUp_;
    Routine waitForMessageRoutine_;
};

}  // namespace torvik::PVP
