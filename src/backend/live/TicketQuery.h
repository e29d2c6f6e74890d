// What a player asks of an opponent. A query is clauses between blanks, such as "+properties.arena:2" or
// "properties.elo:>=990^3": one with "+" must hold, and each one that holds adds its boost (1 unless given).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvik::backend {

class TicketQuery {
public:
    // Refuses a query that it cannot read.
    explicit TicketQuery(std::string_view text);

    // How well a candidate fits; nothing when a required clause fails.
    std::optional<double> Score(const std::map<std::string, double>& properties) const;

private:
    struct Clause {
        std::string property;
        bool isRequired = false;
        bool allowsLess = false;
        bool allowsEqual = false;
        bool allowsMore = false;
        double value = 0;
        double boost = 1;

        bool Allows(double number) const {
            return number < value ? allowsLess : number > value ? allowsMore : allowsEqual;
        }
    };

    static Clause ReadClause(std::string_view text);

    std::vector<Clause> clauses_;
};

}  // namespace torvik::backend
