/*
 * Gets a puzzle's opening state and the replies to the player's moves, either from Mocker or over
 * HTTP. NewGame and Reply both ask UsesMocker first; the HTTP path builds a URL and shares Ask,
 * which checks the connection, sends the request and parses the body. Expected failures come back
 * as an empty optional, while a missing state or last move throws.
 */
#include "match/battle/ReplySource.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/Constants.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/ExtraUtils.h"
#include "core/Logger.h"
#include "core/config/FeatureSwitchManager.h"
#include "match/rules/Mocker.h"
#include "online/battle/PVPGameManager.h"
#include "platform/Platform.h"
#include "platform/services/HttpClient.h"
#include "support/Json.h"
#include "support/Log.h"
#include "support/Url.h"

namespace torvik::ReplySource {
namespace {

// The chess-move server has never heard of a game that the game server dealt.
bool IsServerBattle() {
    return DI::di().pvpGameManager->isNakamaGame();
}

// Either reason is enough: the feature switch, or a battle dealt by the game server.
bool UsesMocker() {
    return FeatureSwitches().serverlessEnabled || IsServerBattle();
}

// DigestFreshData runs inside the try as well, so a body that parses but cannot be digested is
// treated like malformed JSON: a warning and an empty result.
std::optional<MatchState> ApplyServerResponseToModel(const std::string& body) {
    Log::Info("Trying to parse out the MatchState from...\n" + body);
    try {
        auto state = ParseJson(body).get<MatchState>();
        state.DigestFreshData();
        return state;
    } catch (const std::exception& error) {
        Logger::PrintWarning(error.what());
        return std::nullopt;
    }
}

// How a request is written up in the log.
struct Wording {
    std::string_view caller;
    std::string_view received;
    // Put before the error text in the warning; it is blank for replies, which then log the bare
    // error.
    std::string_view failure;
};
constexpr Wording kNewGame{"FromServerGetNewGame", "Received: ", "While Getting new game from server. "};
constexpr Wording kReply{"FromServerGetABotMove", "Received ", ""};

// The URL and the wording are taken by value, so they live in the coroutine's frame across the
// wait for the response. The bindings below refer to that copy.
Task<std::optional<MatchState>> Ask(std::string url, Wording wording) {
    const auto& [caller, received, failure] = wording;
    Log::Info(fmt::format("{} :: From {}", caller, url));
    if (!ExtraUtils::IsNetworkConnected()) {
        Logger::PrintWarning(
            fmt::format("ERROR: {} : While Getting new game from server. No internet connection", caller));
        co_return std::nullopt;
    }
    const HttpResponse response = co_await Platform::Current().http->Get(url);
    if (response.Succeeded()) {
        Log::Info(fmt::format("{} :: {}{}", caller, received, response.body));
        // A state that cannot be read falls through to the same warning and popup as a failed
        // request. The log tells them apart: DataProcessingError for a bad body, the response's
        // own error otherwise.
        if (auto state = ApplyServerResponseToModel(response.body)) co_return state;
    }
    Logger::PrintWarning(fmt::format("ERROR: {} : {}{}", caller, failure,
                                     response.Succeeded() ? "DataProcessingError" : response.error));
    EventsModel::SHOW_NO_INTERNET_POPUP.Raise();
    co_return std::nullopt;
}

// A FEN holds spaces and slashes, so it has to be percent-encoded to stay one query value.
std::string GetCompleteUrlForNewGame(const Puzzle& puzzle, const std::string& fen) {
    return URLConstants::BaseUrl() + URLConstants::strAPIRouteForNewGame + PercentEncode(puzzle.bot) +
           "&fen=" + PercentEncode(fen);
}

std::string GetCompleteUrlForReply(const PuzzleGame& game) {
    // Throws std::bad_optional_access if the player has not moved yet, so a reply may be asked for
    // only after a move.
    return URLConstants::BaseUrl() + URLConstants::strAPIRouteForAIMove + PercentEncode(game.GameId()) +
           URLConstants::strAPIVariableForPushingMovesToAI + PercentEncode(game.LastPlayerMove().value());
}

}  // namespace

Task<std::optional<MatchState>> NewGame(Puzzle puzzle, std::string fen) {
    if (!UsesMocker()) co_return co_await Ask(GetCompleteUrlForNewGame(puzzle, fen), kNewGame);
    Log::Info("FromServerGetNewGame :: From Mocker");
    // A battle dealt by the game server skips this delay, so its puzzle opens without the pause
    // that imitates a server.
    if (!IsServerBattle()) co_await Seconds(DelayConstants::mockerResponseDelayNewGame);
    co_return Mocker::GetMockerNewGame(puzzle, fen);
}

Task<std::optional<MatchState>> Reply(PuzzleGame game) {
    if (!UsesMocker()) co_return co_await Ask(GetCompleteUrlForReply(game), kReply);

    Log::Info("FromServerGetABotMove :: From Mocker");
    const Puzzle& puzzle = game.GetPuzzle();
    // Coin boards have a delay of their own, apart from that of other puzzles.
    co_await Seconds(puzzle.IsCoinsCollect() ? DelayConstants::mockerResponseDelayBlackMoveCoinsCollect
                                             : DelayConstants::mockerResponseDelayBlackMove);
    // Needs both a game state and a last player move; value() throws if either is absent.
    co_return Mocker::MockerModifyStateOnBotMove(puzzle, game.State().value(), game.LastPlayerMove().value());
}

// The prefix tells from the log which source was in use. It is worked out at the time of the
// throw, not when the request was made.
void RefuseLateAnswer() {
    throw std::runtime_error(std::string(UsesMocker() ? "Mocker :: " : "") +
                             "ERROR: Parsing new server responses when the match is supposed to be over");
}

}  // namespace torvik::ReplySource
