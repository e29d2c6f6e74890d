// Where the player is on the journey, and the operations that turn that into saved progress.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MatchWideState.h"
#include "match/journey/PlayerData.h"
#include "match/journey/XpModel.h"
#include "match/journey/script/IniData.h"

namespace torvik::OndrixUtils {

struct JourneyState {
    // The default script with the downloaded one merged over it.
    IniData confPlayerJourney;
    PropertyCollection lobbyNode;
    // The node being executed, or executed last, and the puzzles of its battle.
    PropertyCollection confRealNextNode;
    std::vector<PropertyCollection> confRealPuzzles;
    // The same for a battle that the game server configured.
    PropertyCollection confNakamaBattle;
    std::vector<PropertyCollection> confNakamaPuzzles;

    bool isFtueComplete = false;
    bool isAllMatchesComplete = false;
    // Battles finished.
    int MatchCount = 0;
    int chapterLevel = 0;
    XpModel xpModel;
    PlayerData pdPlayerData;
};

JourneyState& Journey();

// The server's nodes during a game-server battle, the script's otherwise.
PropertyCollection confActCurrentActivity();
const std::vector<PropertyCollection>& confPuzzles();

// The script's node of that name, apostrophes aside; empty when there is none.
PropertyCollection FindNode(std::string_view name);
// Ends the current activity and has the journey execute `nextNode`.
void GoToNode(const PropertyCollection& nextNode);
void GoToLobby();
// Back to the splash, to run the start-up chain again.
void RetryStartUp();

// A missing value is false; one that is no boolean throws.
bool TranslateConfigBoolToRealBool(const std::optional<std::string>& value);
// -1 for the empty text.
long long NodeStringToLong(std::string_view node);

void UpdateFromProgressSaver();
void AddXPPointsForMatch(TorvikMatchEndState outcome);
// Saved progress never goes back.
void SaveProgressExceptNode();
// Saves nothing in game-server battles, or once the journey is complete.
void SaveProgressNode(std::string_view newNode);
std::optional<std::string> GetLastProgressNode();
void SetFtueComplete();

}  // namespace torvik::OndrixUtils
