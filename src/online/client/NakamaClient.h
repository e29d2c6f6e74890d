// The game's one connection to the game server. It signs the device in as the last step of start-up, holds
// the realtime socket, keeps the player's account record in step with the server, and makes the other calls.
// The sources are laid out by those duties: NakamaClient.cpp, NakamaClientAccount.cpp, NakamaClientCalls.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/protocol/SelfMetaData.h"
#include "core/AccountLink.h"
#include "online/OnlineFwd.h"
#include "platform/services/GameServerClient.h"

namespace torvik::GameNakama {

// Set to true by whoever no longer wants the answer.
using CancellationToken = std::shared_ptr<const bool>;

class NakamaClient final : public AccountLink {
public:
    // Signing in. It ends in NAKAMA_READY or in SHOW_NO_INTERNET_POPUP; one runs at a time.
    void MakeReady();
    bool isReady() const override { return isReady_; }

    GameServerClient& client() const;
    // Throws before the first sign-in. Each sign-in makes a new one.
    RealtimeSocket& socket() const;
    const Session& session() const;

    // The account. Both are absent until the first sign-in has read them.
    const std::optional<User>& selfAccount() const override { return selfAccount_; }
    const std::optional<SelfMetaData>& selfMetaData() const override { return selfMetaData_; }
    // In lower case. The second may be asked at any time.
    std::string selfUsername() const override;
    std::string selfUsernameFailsafe() const;

    Task<> FetchAccount();

    // Each answers whether the server now holds the record, and goes on if nobody waits for it. One update
    // is in flight at a time; changes made meanwhile follow it.
    Future<bool> RequestMetaDataUpdate();
    Future<bool> RequestEconomyUpdate() override;
    Future<bool> RequestInventoryUpdate() override;
    Future<bool> RequestProgressUpdate();
    Future<bool> RequestCountryUpdate(const std::string& country);
    // These two tell the player when they fail.
    Future<bool> RequestDpUpdate(std::string dp);
    Task<> RequestUsernameUpdate(std::string userName);

    // Finding an opponent. A refused ticket is only logged.
    Task<> StartMatchmaker();
    void StopMM();
    Task<> CancelMM();
    // Absent when the server refuses; throws when it cannot be reached.
    Task<std::optional<JoinedMatch>> JoinFriendly(std::string matchId);

    // These three throw on failure.
    Task<User> FindUserById(std::string id);
    Task<std::string> RequestFriendlyBattle(std::string param);
    Task<LeaderboardPage> ListLeaderboard(std::string leaderboardId);
    // True also when the check failed or was cancelled: only a clear answer frees a name.
    Task<bool> DoesThisUserExist(std::string UserName, CancellationToken ct = {});
    // The reply's text, empty on failure. Asked again with the same `claim`, the server answers as before.
    Task<std::string> RequestTournamentReward(std::string claim);

    // Of the live opponent, once PVPGameManager has looked them up.
    SelfMetaData oppMetaData;

private:
    void OnCreated() override;
    void OnFrame() override;

    void Arm();
    Task<> SignIn();
    Task<> KeepSecret();
    Task<> MoveDevice();
    void BuildSocket();
    Task<> OpenAccount();
    Task<> GetAuthToken();
    Task<> AuthenticateDevice(const char* logLine);
    void UseSession(Session session);
    Task<> Connect();
    Task<> Reconnect();
    void OnDisconnect();
    void OnReconnect();
    Task<> Rejoin();
    bool HasBattleLostItsSocket() const;

    static int CurrentArena();
    Task<> ReadAccount();
    void AnnounceAccount();
    template <class Part>
    Future<bool> UpdatePart(Part SelfMetaData::* part, Part value);
    Task<> SendUpdates();
    Task<bool> SendRecord();
    Task<> ChangeDp(std::string dp, Promise<bool> done);

    std::unique_ptr<RealtimeSocket> socket_;
    std::optional<Session> session_;
    std::optional<std::string> mmTicket_;
    std::string authToken_;
    std::string refreshToken_;
    // What the device signs in with; the analytics and the crash reports know it by another id.
    std::string deviceSecret_;
    std::string formerDeviceId_;
    bool isReady_ = false;
    Routine signIn_;
    Routine rejoin_;
    double nextRejoinAt_ = 0;

    std::optional<User> selfAccount_;
    std::optional<SelfMetaData> selfMetaData_;
    // Counts the changes made to the record, and those of them that the server has confirmed.
    int revision_ = 0;
    int confirmedRevision_ = 0;
    std::vector<Promise<bool>> nextUpdate_;
    Routine updates_;
};

}  // namespace torvik::GameNakama
