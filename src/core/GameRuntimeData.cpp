#include "core/GameRuntimeData.h"

#include <charconv>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/Logger.h"
#include "economy/wallet/MatchResultData.h"
#include "online/client/NakamaClient.h"

namespace torvik::GameRuntimeData {
namespace {

constexpr std::string_view kArenaPrefix = "BM_";

struct RuntimeData {
    MatchResultData lastResult;
    std::string currBigMSkey = "BM_0";
    std::string friendlyRoomId;
    std::string friendlyMatchDifficulty;
    bool forcePVP = false;
    int lobbyVisitsThisSession = 0;
};

RuntimeData& Data() {
    return ProcessState<RuntimeData>();
}

}  // namespace

const MatchResultData& LastResult() {
    return Data().lastResult;
}

void UpdateResult(const MatchResultData& result) {
    Data().lastResult = result;
}

std::string currBigMSkey() {
    return Data().currBigMSkey;
}

int CurrentArenaIndex() {
    const std::string_view key = Data().currBigMSkey;
    int index = 0;
    if (key.starts_with(kArenaPrefix))
        std::from_chars(key.data() + kArenaPrefix.size(), key.data() + key.size(), index);
    return index;
}

void UpdateBigMilestone(const std::string& bigMsKey) {
    Logger::PrintInfoLog("GameRuntimeData :: UpdateBigMilestone :: Setting to -> " + bigMsKey);
    Data().currBigMSkey = bigMsKey;
    EventsModel::ON_BIG_MS_CHANGE.Raise(bigMsKey);
    if (const auto client = DI::di().nakamaClient) client->RequestProgressUpdate();
}

std::string friendlyRoomId() {
    return Data().friendlyRoomId;
}

std::string friendlyMatchDifficulty() {
    return Data().friendlyMatchDifficulty;
}

bool forcePVP() {
    return Data().forcePVP;
}

void SetFriendlyMatchId(std::string roomId, std::string difficulty, bool forcePVP) {
    Data().friendlyRoomId = std::move(roomId);
    Data().friendlyMatchDifficulty = std::move(difficulty);
    Data().forcePVP = forcePVP;
}

void ResetFriendlyMatchId() {
    SetFriendlyMatchId({}, {}, forcePVP());
}

int lobbyVisitsThisSession() {
    return Data().lobbyVisitsThisSession;
}

void RegisterLobbyVisit() {
    ++Data().lobbyVisitsThisSession;
}

}  // namespace torvik::GameRuntimeData
