/*
 * Keeps the waiting tickets in order of arrival and compares a newcomer with each of them, so Add
 * takes time in proportion to the pool.
 */
#include "backend/live/Matchmaker.h"

#include <algorithm>

namespace torvik::backend {
namespace {

// The lesser of the two views, so that nobody can jump the queue by boosting their own query.
std::optional<double> Fit(const Ticket& one, const Ticket& other) {
    // Either side's refusal rules the pair out; scores of 5 and 2 make a fit of 2.
    const std::optional<double> there = one.query.Score(other.properties);
    const std::optional<double> back = there ? other.query.Score(one.properties) : std::nullopt;
    if (!back) return std::nullopt;
    return std::min(*there, *back);
}

}  // namespace

int Ticket::Rating() const {
    constexpr double kBound = 1e6;
    const auto found = properties.find("elo");
    // Clamped before the cast, as a double beyond the range of int has no defined result: -50
    // gives 0.
    return found == properties.end() ? 0 : static_cast<int>(std::clamp(found->second, 0.0, kBound));
}

std::optional<Ticket> Matchmaker::Add(const Ticket& ticket) {
    // Goes first, or users could be paired with their own older ticket.
    RemoveUser(ticket.userId);
    auto best = waiting_.end();
    std::optional<double> bestFit;
    for (auto candidate = waiting_.begin(); candidate != waiting_.end(); ++candidate) {
        // An empty optional is less than any value, so a misfit never wins. With fits 3, 5, 5 the
        // second is taken.
        if (const std::optional<double> fit = Fit(ticket, *candidate); fit > bestFit) {
            best = candidate;
            bestFit = fit;
        }
    }
    if (!bestFit) {
        waiting_.push_back(ticket);
        return std::nullopt;
    }
    Ticket opponent = std::move(*best);
    waiting_.erase(best);
    return opponent;
}

void Matchmaker::Remove(const std::string& userId, const std::string& ticketId) {
    std::erase_if(waiting_,
                  [&](const Ticket& ticket) { return ticket.userId == userId && ticket.id == ticketId; });
}

void Matchmaker::RemoveUser(const std::string& userId) {
    std::erase_if(waiting_, [&](const Ticket& ticket) { return ticket.userId == userId; });
}

}  // namespace torvik::backend
