// Fixed names, delays and routes. Addresses and keys are settings (platform/Settings.h).
#pragma once

#include <array>
#include <string>

namespace torvik {

namespace SceneNameConstants {
inline constexpr const char* init = "Init";
inline constexpr const char* lobby = "MainMenuScene";
inline constexpr const char* matchmaking = "MatchMakingSim_Torvik";
inline constexpr const char* sceneNameGame = "Torvik";
inline constexpr const char* result = "ResultScene";
inline constexpr const char* settingsPanel = "SettingsPanel";
inline constexpr const char* selfProfile = "SelfProfile";
inline constexpr const char* store = "IAPStore";
inline constexpr const char* puzzleFtue = "Ftue_PuzzleV2";
inline constexpr const char* conversation = "NPCConversationScene";
}  // namespace SceneNameConstants

// In seconds.
namespace DelayConstants {
inline constexpr float mockerResponseDelayNewGame = 0.1F;
inline constexpr float mockerResponseDelayBlackMove = 0.45F;
inline constexpr float mockerResponseDelayBlackMoveCoinsCollect = 0.1F;
inline constexpr float delayBeforeCountdownDeletion = 0.3F;
}  // namespace DelayConstants

namespace NakamaConstants {
inline constexpr const char* defaultDp = "zero";
inline constexpr std::array weeklyTournamentIds{"Bronze", "Silver", "Gold", "Platinum", "Diamond"};
}  // namespace NakamaConstants

namespace URLConstants {
inline constexpr int nakamaPort = 7434;
inline constexpr const char* strAPIRouteForNewGame = "new-game?bot=";
inline constexpr const char* strAPIRouteForAIMove = "play-a-bot-move?gid=";
inline constexpr const char* strAPIVariableForPushingMovesToAI = "&mov=";

// The game server's address in this environment.
std::string NakamaUrl();
// The base of the chess-move server's routes.
std::string BaseUrl();
}  // namespace URLConstants

// This edition's keys for the outside services.
namespace AuthConstants {
std::string ironSourceAppKey();
std::string amplitudeApiKey();
std::string smartlookId();
}  // namespace AuthConstants

}  // namespace torvik
