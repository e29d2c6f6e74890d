// The three nodes the game knows before any script has been downloaded. A downloaded script is merged over
// them.
#pragma once

#include <string_view>

namespace torvik {

inline constexpr std::string_view kDefaultJourneyScript = R"(
    [Lobby]
    NodeType = Lobby
    boolSkipProgressSave = true

    [Error]
    NodeType = ErrorPopup
    DefaultNextNode = Lobby
    strNPCDialogText = Game Ran into an Error! Exiting to Lobby.
    strNPCAnimation = Animation_String_Value
    strPlayerResponseText1 = OK
    actPlayerResponseTargetNode1 = Lobby
    strPlayerResponseText2 =
    actPlayerResponseTargetNode2 =
    strPlayerResponseText3 =
    actPlayerResponseTargetNode3 =
    boolIsOneTime = false
    boolPlayIntroSound = true
    boolExitToLobby = true
    boolSkipProgressSave = true

    [RetryJourney]
    NodeType = RetryJourney
    DefaultNextNode = Lobby
    boolSkipProgressSave = true
)";

}  // namespace torvik
