// A live battle's messages as the game receives them: the whole game, in the lobby of a player who has joined
// a match and whose battle has not begun. Each record of the input is a kind of message and a body to the end
// of its line; a frame runs after each. The game may ignore what it cannot use, but nothing may throw out of
// its handler or reach the frame loop.
#include "backend/protocol/OpCode.h"
#include "fuzz/FuzzInput.h"
#include "online/battle/PVPBattleDataManager.h"
#include "tests/online/OnlineTest.h"

namespace torvik::fuzz {
namespace {

// What the referee sends; other numbers are tried too.
constexpr int kOpCodes[] = {OpCode::PLAYER_ONLINE_CHANGE,
                            OpCode::MATCH_ERROR,
                            OpCode::FRIENDLY_INIT,
                            OpCode::INIT,
                            OpCode::PUZZLE_START,
                            OpCode::MOVE_ACK,
                            OpCode::MOVE_BROADCAST,
                            OpCode::PUZZLE_END,
                            OpCode::BATTLE_END,
                            OpCode::RELAY_REMATCH_REQUEST,
                            OpCode::RELAY_REMATCH_RESPONSE,
                            OpCode::REMATCH_REQUEST_ACK,
                            OpCode::HINT_BROADCAST,
                            OpCode::RETRY_BROADCAST,
                            OpCode::EXTRA_TIME_BROADCAST};

class Client final : public OnlineTest {
public:
    static constexpr std::string_view kSelf = "SELF";

    Client() {
        logLevel = Log::Level::Exception;
        StartInLobby();
    }

    // As when the match has just been joined.
    void Rejoin() {
        if (!HasScene(kLobby)) StartInLobby();
        PVPBattleDataManager::instance()->resetOnResultExit();
        Battle().OnPvpStart();
        Battle().currentMatch = JoinedMatch{.id = "m", .presences = {"other", Battle().selfPid()}};
        Battle().oppAccount = User{.id = "other"};
    }

    // "SELF" in a body stands for the player's own id, which the fuzzer cannot know.
    void Hear(int opCode, std::string body) {
        const std::string self = Battle().selfPid();
        for (std::size_t at = body.find(kSelf); at != std::string::npos;
             at = body.find(kSelf, at + self.size())) {
            body.replace(at, kSelf.size(), self);
        }
        try {
            Battle().OnReceivedMatchState({"m", opCode, std::move(body)});
        } catch (...) {
            Require(false, "the game's handler throws nothing");
        }
        Step();
        Require(Errors() == 0, "no exception reaches the frame loop");
    }

private:
    void TestBody() override {}
};

}  // namespace
}  // namespace torvik::fuzz

// Fontconfig keeps its cache until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace torvik;
    static fuzz::Client client;
    client.Rejoin();
    fuzz::FuzzInput input(data, size);
    for (int record = 0; record < 16 && !input.IsEmpty(); ++record) {
        const std::uint8_t kind = input.Byte();
        const int opCode =
            kind < std::size(fuzz::kOpCodes) * 16 ? fuzz::kOpCodes[kind % std::size(fuzz::kOpCodes)] : kind;
        client.Hear(opCode, std::string(input.Part()));
    }
    return 0;
}
