// A live battle's messages as the server's referee receives them, from either player and at any moment. Each
// record of the input is a side, a kind of message, a pause in tenths of a second, and a body to the end of
// its line. A body may be turned down only as unreadable JSON; every message the referee sends must read as
// its kind; and however the players behave, the battle ends.
#include "backend/Chance.h"
#include "backend/accounts/Database.h"
#include "backend/content/BattleDealer.h"
#include "backend/content/ContentFolder.h"
#include "backend/live/Referee.h"
#include "backend/live/Timings.h"
#include "backend/protocol/OpCode.h"
#include "fuzz/FuzzInput.h"
#include "support/Json.h"
#include "support/Log.h"
#include "support/net/WebService.h"

namespace torvik::fuzz {
namespace {

using namespace std::chrono_literals;
using backend::Side;

// What a referee hears from a game; other numbers are tried too.
constexpr int kOpCodes[] = {OpCode::REQUEST_STATE,    OpCode::HEARTBEAT_FE, OpCode::INIT_ACK,
                            OpCode::PUZZLE_START_ACK, OpCode::MOVE,         OpCode::BATTLE_END_ACK,
                            OpCode::HINT_USED,        OpCode::RETRY_USED,   OpCode::EXTRA_TIME_USED};

template <class Record>
void RequireReads(const std::string& body) {
    ParseJson(body).get<Record>();
}

// Reads back each message as the game would.
class Game final : public SocketPeer {
public:
    void Send(std::string text) override {
        try {
            Read(text);
        } catch (const Json::exception&) {
            Require(false, "each message reads as its kind");
        }
    }
    void Close() override {}

    bool hasHeardTheEnd = false;

private:
    void Read(const std::string& text) {
        const Json frame = ParseJson(text);
        const auto message = frame.at("data").get<MatchMessage>();
        switch (message.opCode) {
            case OpCode::INIT: return RequireReads<BattleInit>(message.body);
            case OpCode::PUZZLE_START: return RequireReads<PuzzleStart>(message.body);
            case OpCode::MOVE_ACK: return RequireReads<MoveMessage>(message.body);
            case OpCode::MOVE_BROADCAST: return RequireReads<PuzzleMoveBroadcast>(message.body);
            case OpCode::PUZZLE_END: return RequireReads<PuzzleEnd>(message.body);
            case OpCode::BATTLE_END: hasHeardTheEnd = true; return RequireReads<BattleEnd>(message.body);
            case OpCode::HINT_BROADCAST:
            case OpCode::RETRY_BROADCAST:
            case OpCode::EXTRA_TIME_BROADCAST: return RequireReads<BoosterUsedBroadcast>(message.body);
            default: Require(false, "the referee sends only the messages of a battle");
        }
    }
};

BattleConfig DealOne() {
    const backend::ContentFolder content(TORVIK_CONTENT_DIR);
    backend::Database database({});
    backend::Chance chance(1, 0);
    return backend::BattleDealer(content, database, chance).DealLive({"ann", "bob"}, 1000);
}

void Play(FuzzInput& input) {
    static const BattleConfig battle = DealOne();
    std::array<Game, 2> games;
    backend::Table table{.matchId = "m"};
    for (const Side side : backend::kSides) {
        table.seats[side].player = {.pid = side == 0 ? "ann" : "bob", .isP1 = side == 0, .elo = 1000};
        table.seats[side].peer = &games[side];
    }
    UtcTime now{};
    backend::Referee referee(table, battle, backend::kMatchmadeLeadIn, now);
    for (int record = 0; record < 64 && !input.IsEmpty(); ++record) {
        const Side side = input.Byte() & 1;
        const std::uint8_t kind = input.Byte();
        const int opCode = kind < std::size(kOpCodes) * 16 ? kOpCodes[kind % std::size(kOpCodes)] : kind;
        now += input.Byte() * 100ms;
        const MatchMessage message{.matchId = "m", .opCode = opCode, .body = std::string(input.Part())};
        referee.Tick(now);
        try {
            referee.Receive(side, message, now);
        } catch (const Json::exception&) {
        }
    }
    for (const auto end = now + 1h; now < end && !referee.IsOver(); now += 1s) referee.Tick(now);
    Require(referee.IsOver() && games[0].hasHeardTheEnd && games[1].hasHeardTheEnd, "every battle ends");
}

}  // namespace
}  // namespace torvik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    torvik::Log::SetFilter(torvik::Log::Level::Error);
    torvik::fuzz::FuzzInput input(data, size);
    torvik::fuzz::Play(input);
    return 0;
}
