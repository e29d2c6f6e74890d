/*
 * Builds a matchmaker request whose optional clauses weigh closer ratings more.
 */
#include "online/client/MatchmakerQuery.h"

#include <fmt/format.h>

namespace torvik {

// The plus marks what a match must meet: with elo 100, the same arena and at least 70. The bound
// of 130 only adds to the score.
MatchmakerRequest MatchmakerRequestFor(int elo, int arena) {
    return {.query = fmt::format("+properties.arena:{}", arena) +
                     fmt::format(" properties.elo:>={}^3 properties.elo:<={}^3", elo - 10, elo + 10) +
                     fmt::format(" properties.elo:>={}^2 properties.elo:<={}^2", elo - 20, elo + 20) +
                     fmt::format(" +properties.elo:>={} properties.elo:<={}", elo - 30, elo + 30),
            .properties = {{"elo", elo}, {"arena", arena}}};
}

}  // namespace torvik
