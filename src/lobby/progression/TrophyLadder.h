// Milestones in the order they are climbed, each with the trophies it needs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvik {

class TrophyLadder {
public:
    // Throws BrokenConfiguration for an id that is already there.
    void Add(int level, std::string id);

    // -1 for an unknown id.
    int GetLevelFromId(std::string_view id) const;
    // The last rung reached and the first one not reached; empty when there is none.
    std::string GetItemAccordingLevel(int trophyCount) const;
    std::string GetNextLevel(int currentTrophies) const;
    // The need of the rung that many above `id`, or -1 when the ladder ends before.
    int GetLevelAbove(std::string_view id, std::size_t steps) const;

private:
    struct Rung {
        int level = 0;
        std::string id;
    };

    std::vector<Rung>::const_iterator FirstUnreached(int trophyCount) const;

    std::vector<Rung> trophyList_;
};

}  // namespace torvik
