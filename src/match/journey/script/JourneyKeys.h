// The vocabulary of the journey script: its keys, its node types and the nodes the game asks for by name.
// docs/content.md says what each means.
#pragma once

#include <string_view>

namespace torvik {
namespace JourneyKeys {

// Every node.
inline constexpr std::string_view NodeName = "NodeName";
// Separate from the node's name: the built-in section [Error] has the type ErrorPopup.
inline constexpr std::string_view NodeType = "NodeType";
// Holds a section name, not a node type; the built-in [Error] and [RetryJourney] both give Lobby.
// The reader does not check that the target exists, so a misspelt name shows up only at lookup, as
// an empty collection.
inline constexpr std::string_view DefaultNextNode = "DefaultNextNode";
// True in all three built-in nodes. The document stores it as text, like every other value.
inline constexpr std::string_view boolSkipProgressSave = "boolSkipProgressSave";
inline constexpr std::string_view markFtueComplete = "markFtueComplete";
inline constexpr std::string_view boolExitToLobby = "boolExitToLobby";

// A battle. The score, time and bot lists hold one item for all puzzles, or one for each.
inline constexpr std::string_view arrQuestionSymLinks = "arrQuestionSymLinks";
// Read with PropertyCollection::List, "10,20,30" gives three items and "10" gives one. A missing
// key gives an empty list, which is neither of the two shapes described above.
inline constexpr std::string_view arrScoreMultipliers = "arrScoreMultipliers";
inline constexpr std::string_view arrTimeLimits = "arrTimeLimits";
inline constexpr std::string_view arrBaseScore = "arrBaseScore";
inline constexpr std::string_view timeBonusScore = "timeBonusScore";
inline constexpr std::string_view NextNodeOnWin = "NextNodeOnWin";
inline constexpr std::string_view NextNodeOnLoss = "NextNodeOnLoss";
inline constexpr std::string_view NextNodeOnDraw = "NextNodeOnDraw";
inline constexpr std::string_view botCorrectAnsProb = "botCorrectAnsProb";
inline constexpr std::string_view botUsingHintProb = "botUsingHintProb";
inline constexpr std::string_view botUsingRetryProb = "botUsingRetryProb";
inline constexpr std::string_view strOpponentType = "strOpponentType";
// Not confined to battles: the built-in [Error] node sets this key and boolPlayIntroSound as well.
inline constexpr std::string_view boolIsOneTime = "boolIsOneTime";
inline constexpr std::string_view boolPlayIntroSound = "boolPlayIntroSound";
inline constexpr std::string_view boolPlayFTUEAnimation = "boolPlayFTUEAnimation";

// A puzzle.
inline constexpr std::string_view strStartFen = "strStartFen";
inline constexpr std::string_view strMode = "strMode";
inline constexpr std::string_view intMoves = "intMoves";
inline constexpr std::string_view intRemainCoinsToWin = "intRemainCoinsToWin";
inline constexpr std::string_view strLegalMovesLAN = "strLegalMovesLAN";
inline constexpr std::string_view strCSVWinningMoveLAN = "strCSVWinningMoveLAN";
inline constexpr std::string_view strCSVAIResponseMoves = "strCSVAIResponseMoves";
inline constexpr std::string_view strBot = "strBot";
// A value may contain "=", because the reader cuts the line at the first one: "objText = a=b" is
// stored as "a=b".
inline constexpr std::string_view objText = "objText";
inline constexpr std::string_view handPointerMove = "handPointerMove";
inline constexpr std::string_view oppResponseSeq = "oppResponseSeq";
inline constexpr std::string_view strBotMove = "strBotMove";
inline constexpr std::string_view elo = "elo";

// A conversation.
inline constexpr std::string_view strNPCDialogText = "strNPCDialogText";
// Each text shares its number with a target node. In the built-in [Error] node, response 1 is OK
// and leads to Lobby, while 2 and 3 are there with empty values, so Item gives an empty string for
// them and not nullopt.
inline constexpr std::string_view strPlayerResponseText1 = "strPlayerResponseText1";
inline constexpr std::string_view actPlayerResponseTargetNode1 = "actPlayerResponseTargetNode1";
inline constexpr std::string_view boolIsResponse1Emphasized = "boolIsResponse1Emphasized";
inline constexpr std::string_view strPlayerResponseText2 = "strPlayerResponseText2";
inline constexpr std::string_view actPlayerResponseTargetNode2 = "actPlayerResponseTargetNode2";
inline constexpr std::string_view boolIsResponse2Emphasized = "boolIsResponse2Emphasized";
inline constexpr std::string_view strPlayerResponseText3 = "strPlayerResponseText3";
inline constexpr std::string_view actPlayerResponseTargetNode3 = "actPlayerResponseTargetNode3";
inline constexpr std::string_view boolIsResponse3Emphasized = "boolIsResponse3Emphasized";

// A piece unlock.
inline constexpr std::string_view strHeadingText = "strHeadingText";
inline constexpr std::string_view strSubHeadingText = "strSubHeadingText";

// The manifest.
inline constexpr std::string_view JourneyStartPoint = "JourneyStartPoint";
// To the reader the manifest is a section like any other, so this is stored as text beside its
// NodeName.
inline constexpr std::string_view PlayerJourneyVersion = "PlayerJourneyVersion";

}  // namespace JourneyKeys

namespace NodeTypes {

// Until a script is merged in, the built-in nodes use just Lobby, RetryJourney and ErrorPopup.
inline constexpr std::string_view Lobby = "Lobby";
inline constexpr std::string_view Torvik = "Torvik";
inline constexpr std::string_view FTUEBattle = "FTUEBattle";
inline constexpr std::string_view NPCConversation = "NPCConversation";
inline constexpr std::string_view Skippable = "Skippable";
inline constexpr std::string_view CompletedAll = "CompletedAll";
inline constexpr std::string_view RetryJourney = "RetryJourney";
inline constexpr std::string_view ContentPuzzle = "ContentPuzzle";
inline constexpr std::string_view ErrorPopup = "ErrorPopup";

}  // namespace NodeTypes

namespace NodeNames {

// The same text as the node type, but used differently: this one is matched against section
// headers, the other is a value of NodeType.
inline constexpr std::string_view Lobby = "Lobby";
inline constexpr std::string_view RetryJourney = "RetryJourney";
// Not among the built-in nodes, so looking it up before a script has supplied it gives an empty
// collection.
inline constexpr std::string_view FirstBattle = "M_1";
// Lower case, unlike the names above. Section names are case-sensitive by default, so [Manifest]
// would be a different section.
inline constexpr std::string_view Manifest = "manifest";

}  // namespace NodeNames
}  // namespace torvik
