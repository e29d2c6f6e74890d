// A live battle's messages as the game receives them: the whole game, in a battle against a scripted rival on
// the same backend, whose referee goes on talking too. Each record of the input is a kind of message and a
// body to the end of its line; a frame runs after each. In a body, SELF, MATCH and BATTLE stand for the ids
// that the fuzzer cannot know. The game may ignore what it cannot use, but nothing may throw out of its
// handler or reach the frame loop. A battle that has ended is followed by another.
#include "backend/protocol/OpCode.h"
#include "fuzz/FuzzInput.h"
#include "tests/online/LiveTest.h"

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

void Substitute(std::string& body, std::string_view name, const std::string& value) {
    for (std::size_t at = body.find(name); at != std::string::npos; at = body.find(name, at + value.size())) {
        body.replace(at, name.size(), value);
    }
}

class Client final : public LiveTest {
public:
    Client() { logLevel = Log::Level::Exception; }

    // The next battle is played from the lobby, as a player would; a game that cannot get there starts again.
    void EnsureBattle() {
        if (IsRunning() && HasScene(kBattle)) return;
        try {
            if (IsRunning()) return NextBattle();
        } catch (const std::runtime_error&) {
        }
        SetPref("progress-coins", kCoins);
        StartLiveBattle();
    }

    void Hear(int opCode, std::string body) {
        Substitute(body, "SELF", Battle().selfPid());
        Substitute(body, "MATCH", Battle().MatchId());
        Substitute(body, "BATTLE", Battle().battleConfig.battleId);
        try {
            Battle().OnReceivedMatchState({Battle().MatchId(), opCode, std::move(body)});
        } catch (...) {
            Require(false, "the game's handler throws nothing");
        }
        Step();
        if (Errors() == 0) return;
        for (const std::string& error : log.Errors()) std::fprintf(stderr, "%s\n", error.c_str());
        Require(false, "no exception reaches the frame loop");
    }

private:
    void TestBody() override {}

    void NextBattle() {
        Battle().LeaveMatch();
        Battle().ExitToLobby();
        WaitForScene(kLobby);
        ReachPlay();
        MeetRival();
        WaitForScene(kBattle);
    }
};

}  // namespace
}  // namespace torvik::fuzz

// Fontconfig keeps its cache until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace torvik;
    // Never destroyed: the font library has gone by the time the statics are.
    static fuzz::Client& client = *std::make_unique<fuzz::Client>().release();
    client.EnsureBattle();
    fuzz::FuzzInput input(data, size);
    for (int record = 0; record < 16 && !input.IsEmpty(); ++record) {
        const std::uint8_t kind = input.Byte();
        const int opCode =
            kind < std::size(fuzz::kOpCodes) * 16 ? fuzz::kOpCodes[kind % std::size(fuzz::kOpCodes)] : kind;
        client.Hear(opCode, std::string(input.Part()));
    }
    return 0;
}
