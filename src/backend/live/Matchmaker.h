// The pool of players who wait for an opponent. Two are paired when each meets what the other requires; a
// newcomer gets the best fit, and of equal fits the one who has waited longest.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/live/TicketQuery.h"

namespace torvik::backend {

struct Ticket {
    std::string id;
    std::string userId;
    TicketQuery query;
    std::map<std::string, double> properties;

    int Rating() const;
};

class Matchmaker {
public:
    // Takes the opponent's ticket out of the pool or, if nobody fits, leaves this one in it, in place of the
    // user's last.
    std::optional<Ticket> Add(const Ticket& ticket);
    // Does nothing unless the ticket is that user's.
    void Remove(const std::string& userId, const std::string& ticketId);
    void RemoveUser(const std::string& userId);

private:
    std::vector<Ticket> waiting_;  // the oldest first
};

}  // namespace torvik::backend
