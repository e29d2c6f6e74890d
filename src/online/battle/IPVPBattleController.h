// What a live battle needs of the match that shows it.
#pragma once

namespace torvik {

struct BattleEnd;
struct PuzzleEnd;
struct PuzzleStart;

class IPVPBattleController {
public:
    // The match subscribes these three to PVPEventsModel itself.
    virtual void OnPuzzleStart(const PuzzleStart& msg, bool isDuplicate) = 0;
    virtual void OnPuzzleEnd(const PuzzleEnd& msg) = 0;
    virtual void ProcessBattleEnd(const BattleEnd& msg) = 0;

    virtual void OnPVPOpponentMove(bool isCorrect) = 0;

protected:
    ~IPVPBattleController() = default;
};

}  // namespace torvik
