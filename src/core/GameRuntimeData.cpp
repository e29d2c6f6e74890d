/*
 * Keeps the arena key, friendly match details and lobby visit count in one record, which the
 * accessors reach through Data(). String getters return by value, so a caller's copy is unaffected
 * by later setters.
 */
#include "core/GameRuntimeData.h"

#include <charconv>

#include "engine/base/ProcessState.h"

namespace torvik::GameRuntimeData {
namespace {

constexpr std::string_view kArenaPrefix = "BM_";

struct RuntimeData {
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

std::string currBigMSkey() {
    return Data().currBigMSkey;
}

int CurrentArenaIndex() {
    // Views the stored string rather than the copy from currBigMSkey(), which would be gone before
    // parsing.
    const std::string_view key = Data().currBigMSkey;
    int index = 0;
    // "BM_12" gives 12; without the prefix, or without digits after it, index stays 0.
    if (key.starts_with(kArenaPrefix))
        std::from_chars(key.data() + kArenaPrefix.size(), key.data() + key.size(), index);
    return index;
}

void SetCurrBigMSkey(const std::string& bigMsKey) {
    Data().currBigMSkey = bigMsKey;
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
    // The flag is read back and stored again, since the setter overwrites all three values.
    SetFriendlyMatchId({}, {}, forcePVP());
}

int lobbyVisitsThisSession() {
    return Data().lobbyVisitsThisSession;
}

void RegisterLobbyVisit() {
    ++Data().lobbyVisitsThisSession;
}

}  // namespace torvik::GameRuntimeData
