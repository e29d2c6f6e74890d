// The texts of the content files that hold puzzles: the server's bank and the journeys.
#pragma once

#include <string>
#include <string_view>

#include "tools/puzzles/Pool.h"

namespace torvik::puzzles {

// A JSON array, one puzzle a line, over the whole range of ratings.
std::string WriteBank(Pool& pool);

struct Level {
    std::string_view name;
    // Of the journey's first puzzle; later ones climb from there.
    int rating;
};
inline constexpr Level kLevels[] = {{"easy", 600}, {"default", 700}, {"medium", 900}, {"hard", 1300}};

// The story, with "{level}" filled in, followed by the puzzle nodes that its battles name.
std::string WriteJourney(Pool& pool, std::string story, const Level& level);

}  // namespace torvik::puzzles
