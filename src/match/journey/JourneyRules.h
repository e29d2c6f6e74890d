// What the journey runner needs to know of a script and of an invitation before it acts on them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "match/journey/script/ScriptFwd.h"

namespace torvik {

// The node that the script's manifest names as its start.
PropertyCollection StartPointOf(const IniData& script);

// Whether executing the node ends on a screen, however many nodes it skips on the way.
bool LeadsToScreen(const IniData& script, const PropertyCollection& node);

// Whether executing the node starts a battle, however many nodes it skips on the way.
bool LeadsToBattle(const IniData& script, const PropertyCollection& node);

// Throws, saying why, for a merged script that the game could not start from, would skip through for ever, or
// that gives a node a yes or no that cannot be read.
void CheckJourneyScript(const IniData& script);

struct RoomLink {
    // Reads "...?name~room$name~difficulty", and then "$fp~fingerprint" when the link carries its server's.
    static std::optional<RoomLink> Parse(std::string_view link);

    bool operator==(const RoomLink&) const = default;

    std::string roomId;
    std::string difficulty;
    std::string fingerprint;  // of the server's certificate, in hex; empty in an older link
};

}  // namespace torvik
