/*
 * Reads and writes the profile and battle history straight through PreferenceStore, keeping no
 * copy in memory. Each battle is an entry of its own, and the lowest and highest indices are two
 * further entries that the caller must keep in step.
 */
#include "online/profile/ProfileSaver.h"

#include "backend/protocol/Names.h"
#include "core/Constants.h"
#include "core/saving/PreferenceStore.h"
#include "core/saving/SaverKeysConstants.h"

namespace torvik::ProfileUtils::ProfileSaver {
namespace {

std::string HistoryKey(int battleNumber) {
    // The number is appended to the prefix, so battle 12 is stored under the prefix followed by
    // 12. Changing this form would leave histories already on devices out of reach.
    return std::string(SaverKeysConstants::self_history_battle_prefix) + std::to_string(battleNumber);
}

}  // namespace

std::string country() {
    return PreferenceStore::GetString(SaverKeysConstants::self_country);
}

void SetCountry(const std::string& country) {
    PreferenceStore::SetString(SaverKeysConstants::self_country, country);
}

std::string username() {
    // The name is lowered on reading, not on writing, so a stored name with capitals also comes
    // out in lower case.
    return backend::names::ToLower(PreferenceStore::GetString(SaverKeysConstants::self_username));
}

void SetUsername(const std::string& username) {
    PreferenceStore::SetString(SaverKeysConstants::self_username, username);
}

std::string dp() {
    // A player who has not chosen an avatar gets the default id rather than an empty one.
    return PreferenceStore::GetString(SaverKeysConstants::self_dp, NakamaConstants::defaultDp);
}

void SetDp(const std::string& dp) {
    PreferenceStore::SetString(SaverKeysConstants::self_dp, dp);
}

int selfHistory_max_battle() {
    return PreferenceStore::GetInt(SaverKeysConstants::self_history_battle_max, -1);
}

void SetSelfHistory_max_battle(int index) {
    PreferenceStore::SetInt(SaverKeysConstants::self_history_battle_max, index);
}

int self_history_min_battle() {
    return PreferenceStore::GetInt(SaverKeysConstants::self_history_battle_min, -1);
}

void SetSelf_history_min_battle(int index) {
    PreferenceStore::SetInt(SaverKeysConstants::self_history_battle_min, index);
}

void SaveHistory(int battleNumber, const std::string& data) {
    // This does not widen the stored range; the minimum and maximum have setters of their own.
    PreferenceStore::SetString(HistoryKey(battleNumber), data);
}

std::string GetHistory(int battleNumber) {
    return PreferenceStore::GetString(HistoryKey(battleNumber));
}

}  // namespace torvik::ProfileUtils::ProfileSaver
