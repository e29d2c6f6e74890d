#include <array>

#include "engine/audio/AudioSource.h"
#include "scenes/overlays/Overlays.h"

namespace torvik::scenes {
namespace {

// Each is also the name of its recipe in assets/.
// clang-format off
constexpr std::array kSoundNames{
    // Everywhere.
    "PopupOpen", "PopupClose", "sfxClickClack", "sfxGenericPop", "bg_loop",
    // Coins and progress.
    "CoinsSunk", "CoinsSourced", "coinFly", "DailyGiftOpening", "sfxCoinsThrown", "MilestoneDemotion",
    "MainMilestoneUnlock", "SubMilestoneUnlock", "sfxRecordBreak", "sfxAddingXPPoints", "sfxXPLevelUpSound",
    // Matchmaking.
    "sfxSearching", "sfxMatchFound", "sfxSceneTransitionDoorClosing",
    // The course of a battle.
    "sfxLetBattleBegin", "zd_clock_loop", "zd_Meter_Start", "sfxTikTok", "sfxNextQuestion",
    "sfxWaitingForAnswer", "sfxMatchWon", "sfxMatchLost", "HintPurchased", "UndoPurchased",
    // The board.
    "sfxChessBoardShown", "sfxChessPiecePickup", "sfxChessPieceDrop", "sfxChessPieceDragCancel",
    "CoinCollectionDuringGameplay_Option1", "CoinCollectionDuringGameplay_Option2",
    "CoinCollectionDuringGameplay_Option3",
    // Answers and scores.
    "sfxAnswerIsCorrect", "sfxAnswerIsWrong", "sfxAnswerTimeOut", "sfxStarFeedbackAdded",
    "sfxBadFeedbackAdded", "ScoreUpdate_Player", "ScoreUpdate_Opp",
    // The story.
    "sfxIntroScene1", "sfxNPCConversationStarting", "sfxHey",
};
// clang-format on

}  // namespace

Node& AddSoundsHolder(Node& parent) {
    Node& holder = parent.AddChild("Sounds");
    for (const char* name : kSoundNames) holder.AddChild(name).Add<AudioSource>(name);
    return holder;
}

}  // namespace torvik::scenes
