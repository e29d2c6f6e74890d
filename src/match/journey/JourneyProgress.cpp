/*
 * Holds the journey's state for the whole process and moves it to and from ProgressSaver. Readers
 * get either the script's nodes or the game server's, depending on whether a game-server battle is
 * on, and a move to another node goes out as an event that PlayerJourneyManager answers.
 * UpdateFromProgressSaver has to run before progress is read or saved, since the state starts at
 * zero. The saving functions guard against writing older progress over newer.
 */
#include "match/journey/JourneyProgress.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/saving/ProgressSaver.h"
#include "match/journey/script/JourneyKeys.h"
#include "online/battle/PVPGameManager.h"
#include "support/Text.h"

namespace torvik::OndrixUtils {
namespace {

// False as well while there is no pvpGameManager, so the script's nodes are the default.
bool IsGameServerBattle() {
    const auto& battle = DI::di().pvpGameManager;
    return battle && battle->isNakamaGame();
}

ProgressSaver& Saver() {
    return *DI::di().progressSaver;
}

std::string WithoutApostrophes(std::string_view text) {
    std::string bare(text);
    std::erase(bare, '\'');
    return bare;
}

// With a reward of 100, a win adds 100 XP, a draw 50 and a loss 20; another end state divides by
// 3.
int XpDivisor(TorvikMatchEndState outcome) {
    switch (outcome) {
        case TorvikMatchEndState::PlayerWon: return 1;
        case TorvikMatchEndState::Draw: return 2;
        case TorvikMatchEndState::PlayerLost: return 5;
        default: return 3;
    }
}

}  // namespace

MatchWideState& Match() {
    return ProcessState<MatchWideState>();
}

JourneyState& Journey() {
    return ProcessState<JourneyState>();
}

PropertyCollection confActCurrentActivity() {
    return IsGameServerBattle() ? Journey().confNakamaBattle : Journey().confRealNextNode;
}

// The reference points into Journey's own vectors, so it must not be held across a refill of the
// puzzles.
const std::vector<PropertyCollection>& confPuzzles() {
    return IsGameServerBattle() ? Journey().confNakamaPuzzles : Journey().confRealPuzzles;
}

// Script values may carry apostrophes, so 'Lobby' in quotes and plain Lobby find the same section.
PropertyCollection FindNode(std::string_view name) {
    return Journey().confPlayerJourney.Sections.Item(WithoutApostrophes(name));
}

void GoToNode(const PropertyCollection& nextNode) {
    EventsModel::PlayerJourneyNextStepDiscoveredEvent.Raise(nextNode);
}

void GoToLobby() {
    GoToNode(Journey().lobbyNode);
}

void RetryStartUp() {
    GoToNode(FindNode(NodeNames::RetryJourney));
}

// Case and outer spaces do not matter, so " Yes " is true. A key that is present with an empty
// value throws, unlike a missing one.
bool TranslateConfigBoolToRealBool(const std::optional<std::string>& value) {
    if (!value) return false;
    const std::string word = text::ToLower(text::Trim(*value));
    if (word == "1" || word == "true" || word == "yes" || word == "y") return true;
    if (word == "0" || word == "false" || word == "no" || word == "n") return false;
    throw std::runtime_error("In TranslateConfigBoolToRealBool() we encountered an unrecognised value");
}

long long NodeStringToLong(std::string_view node) {
    Logger::PrintInfoLog(node);
    if (node.empty()) return -1;
    const std::string digits = WithoutApostrophes(text::Trim(node));
    std::size_t used = 0;
    const long long number = std::stoll(digits, &used);
    // stoll stops at the first character that is no digit: "12a" gives 12 with used = 2 against a
    // size of 3, and is turned down here. A number too large for long long throws
    // std::out_of_range from stoll itself.
    if (used != digits.size()) throw std::invalid_argument("Not a numeric node reference: " + digits);
    return number;
}

void UpdateFromProgressSaver() {
    JourneyState& journey = Journey();
    journey.xpModel = XpModel(Saver().Xp(), Saver().Level());
    journey.MatchCount = Saver().MatchCount();
    journey.chapterLevel = Saver().chapterLevel();
    journey.isFtueComplete = Saver().IsFtueComplete();
    Logger::PrintInfoLog(fmt::format("Progress loaded :: MatchCount={} :: isFtueComplete={}",
                                     journey.MatchCount, journey.isFtueComplete));
}

void AddXPPointsForMatch(TorvikMatchEndState outcome) {
    XpModel& xp = Journey().xpModel;
    xp.AddXp(xp.GetXpRewardForCurrentLevel() / XpDivisor(outcome));
}

void SaveProgressExceptNode() {
    const JourneyState& journey = Journey();
    ProgressSaver& saved = Saver();
    // XP counts within its level, so the two only make sense together. At the top level it starts over.
    const XpModel& xp = journey.xpModel;
    const bool startedOver = xp.Level() == XpModel::kTopLevel && xp.WaslevelUpOnLastXpAdd();
    // Pairs compare by level first and by XP only within the same level: level 3 with 10 XP
    // replaces level 2 with 90, but level 3 with 5 does not replace level 3 with 10.
    if (startedOver || std::pair(xp.Level(), xp.Xp()) >= std::pair(saved.Level(), saved.Xp())) {
        saved.SetLevel(xp.Level());
        saved.SetXp(xp.Xp());
    }
    // Friendly battles count without moving the journey on, so a player can pass the tutorial's last battle
    // and never reach the node that marks its end.
    if (IsGameServerBattle() && !DI::di().pvpGameManager->isPvF()) SetFtueComplete();
    saved.SetMatchCount(std::max(saved.MatchCount(), journey.MatchCount));
    saved.SetChapterLevel(std::max(saved.chapterLevel(), journey.chapterLevel));
    Logger::PrintInfoLog(
        fmt::format("Progress saved :: Level={} :: XP={} :: MatchCount={} :: chapterLevel={}", saved.Level(),
                    saved.Xp(), saved.MatchCount(), saved.chapterLevel()),
        Logger::JourneyColor);
}

void SaveProgressNode(std::string_view newNode) {
    // The saved node is looked up in the script at the next start, so a server battle must not
    // overwrite it.
    if (newNode.empty() || Journey().isAllMatchesComplete || IsGameServerBattle()) return;
    Saver().SetCurrNode(newNode);
    Logger::PrintInfoLog(fmt::format("Progress saved :: CurrNode={}", newNode), Logger::JourneyColor);
}

std::optional<std::string> GetLastProgressNode() {
    return Saver().CurrNode();
}

void SetFtueComplete() {
    // The flag is set before the event goes out, so a second call, even one made from a handler of
    // that event, returns here without saving or raising again.
    if (std::exchange(Journey().isFtueComplete, true)) return;
    Saver().SetIsFtueComplete(true);
    EventsModel::FTUE_COMPLETE.Raise();
}

}  // namespace torvik::OndrixUtils
