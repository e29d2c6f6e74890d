/*
 * Reads a matchmaker query into clauses and scores candidates by them. The helpers each cut what
 * they read off the front of the view, so the order of calls in ReadClause is the grammar. An
 * empty query has no clauses and scores 0 for any candidate.
 */
#include "backend/live/TicketQuery.h"

#include <charconv>
#include <cmath>

#include "backend/Refusal.h"

namespace torvik::backend {
namespace {

constexpr std::size_t kMaxClauses = 16;

void Expect(bool isReadable) {
    Require(isReadable, HttpStatus::kBadRequest, "The matchmaker query cannot be read");
}

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view TakeUntil(std::string_view& text, char separator) {
    // Without the separator, find gives npos and the head is the whole text. The separator itself
    // stays for the caller to take.
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(head.size());
    return head;
}

double TakeNumber(std::string_view& text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars also reads "inf" and "nan", which the finite check turns down.
    Expect(error == std::errc() && std::isfinite(number));
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

}  // namespace

TicketQuery::TicketQuery(std::string_view text) {
    while (!text.empty()) {
        if (!Take(text, " ")) clauses_.push_back(ReadClause(TakeUntil(text, ' ')));
    }
    Expect(clauses_.size() <= kMaxClauses);
}

TicketQuery::Clause TicketQuery::ReadClause(std::string_view text) {
    Clause clause{.isRequired = Take(text, "+")};
    Expect(Take(text, "properties."));
    clause.property = TakeUntil(text, ':');
    Expect(Take(text, ":"));
    clause.allowsLess = Take(text, "<");
    clause.allowsMore = !clause.allowsLess && Take(text, ">");
    // No sign means equality; after "<" or ">" equality needs its own "=". So ">=990" allows 990
    // and ">990" does not.
    clause.allowsEqual = !(clause.allowsLess || clause.allowsMore) || Take(text, "=");
    clause.value = TakeNumber(text);
    if (Take(text, "^")) clause.boost = TakeNumber(text);
    Expect(text.empty());
    return clause;
}

// A missing property fails its clause. For "+properties.arena:2 properties.elo:>=990^3", arena 2
// with elo 1000 scores 1 + 3 = 4, with elo 900 it scores 1, and arena 3 gives nothing.
std::optional<double> TicketQuery::Score(const std::map<std::string, double>& properties) const {
    double score = 0;
    for (const Clause& clause : clauses_) {
        const auto found = properties.find(clause.property);
        if (found != properties.end() && clause.Allows(found->second)) {
            score += clause.boost;
        } else if (clause.isRequired) {
            return std::nullopt;
        }
    }
    return score;
}

}  // namespace torvik::backend
