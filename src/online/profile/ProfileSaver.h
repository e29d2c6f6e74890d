// The player's profile and battle history as the device stores them.
#pragma once

#include <string>

namespace torvik {
namespace ProfileUtils::ProfileSaver {

// ISO 3166 alpha-3; empty until it has been detected.
std::string country();
void SetCountry(const std::string& country);
// In lower case.
std::string username();
void SetUsername(const std::string& username);
// The avatar's id.
std::string dp();
void SetDp(const std::string& dp);

// The range of the stored battles' indices; -1 while there are none.
int selfHistory_max_battle();
void SetSelfHistory_max_battle(int index);
int self_history_min_battle();
void SetSelf_history_min_battle(int index);

void SaveHistory(int battleNumber, const std::string& data);
// Empty for a battle that was never stored.
std::string GetHistory(int battleNumber);

}  // namespace ProfileUtils::ProfileSaver

namespace ProfileSaver = ProfileUtils::ProfileSaver;

}  // namespace torvik
