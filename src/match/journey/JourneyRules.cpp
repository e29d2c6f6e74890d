/*
 * Examines scripts and invitation links without changing any state. The script checks follow
 * DefaultNextNode past skipped nodes to the node that would really run, then judge that node's
 * type. CheckJourneyScript applies them to a merged script before PlayerJourneyManager adopts it,
 * and the same tests later decide whether a saved node can be resumed.
 */
#include "match/journey/JourneyRules.h"

#include <fmt/format.h>

#include <stdexcept>

#include "match/journey/JourneyProgress.h"
#include "match/journey/script/IniData.h"
#include "match/journey/script/JourneyKeys.h"
#include "support/Log.h"
#include "support/Text.h"
#include "support/net/Certificates.h"

namespace torvik {
namespace {

constexpr std::string_view kFingerprintField = "fp";

bool IsSkipped(const PropertyCollection& node) {
    const std::string type = node.Text(JourneyKeys::NodeType);
    return type == NodeTypes::Skippable || type == NodeTypes::CompletedAll;
}

// The first node on from here that is not skipped; one that is, if they run in a circle.
PropertyCollection SkipAhead(const IniData& script, PropertyCollection node) {
    // The number of sections bounds the walk: a chain without a repeat passes each section at most
    // once, so with three sections three steps are enough. A node still of a skipped type after
    // that proves a circle, which is how CheckJourneyScript detects one.
    for (std::size_t step = 0; step < script.Sections.Count() && IsSkipped(node); ++step) {
        node = script.Item(node.Unquoted(JourneyKeys::DefaultNextNode));
    }
    return node;
}

// Each is read as a yes or a no when its node runs, which is too late to turn the script down.
constexpr std::string_view kYesOrNoKeys[] = {
    JourneyKeys::boolSkipProgressSave,      JourneyKeys::markFtueComplete,
    JourneyKeys::boolExitToLobby,           JourneyKeys::boolIsResponse1Emphasized,
    JourneyKeys::boolIsResponse2Emphasized, JourneyKeys::boolIsResponse3Emphasized,
};

void CheckYesOrNo(const Kestrin::Model::Section& section) {
    for (const std::string_view key : kYesOrNoKeys) {
        try {
            // A node that lacks the key passes, since a missing value reads as false.
            OndrixUtils::TranslateConfigBoolToRealBool(section.Properties.Item(key));
        } catch (const std::runtime_error&) {
            // Thrown again with the node and key, because the original message names neither.
            throw std::runtime_error(
                fmt::format("The node {} says neither yes nor no for {}", section.Name, key));
        }
    }
}

}  // namespace

PropertyCollection StartPointOf(const IniData& script) {
    return script.Item(script.Item(NodeNames::Manifest).Unquoted(JourneyKeys::JourneyStartPoint));
}

// A RetryJourney node or an unknown type does not count, so neither can serve as a start point or
// be resumed from saved progress.
bool LeadsToScreen(const IniData& script, const PropertyCollection& node) {
    const std::string type = SkipAhead(script, node).Text(JourneyKeys::NodeType);
    return type == NodeTypes::Lobby || type == NodeTypes::Torvik || type == NodeTypes::FTUEBattle ||
           type == NodeTypes::NPCConversation;
}

// An FTUEBattle is a screen for LeadsToScreen but no battle here, so ChooseStartNode resumes it
// directly instead of going through the lobby.
bool LeadsToBattle(const IniData& script, const PropertyCollection& node) {
    return SkipAhead(script, node).Text(JourneyKeys::NodeType) == NodeTypes::Torvik;
}

void CheckJourneyScript(const IniData& script) {
    // Comes first because StartPointOf reads the start's name out of the manifest.
    if (!script.Item(NodeNames::Manifest)) throw std::runtime_error("The script has no manifest");
    if (!LeadsToScreen(script, StartPointOf(script)))
        throw std::runtime_error("JourneyStartPoint names no node that can be played");
    if (!LeadsToScreen(script, script.Item(NodeNames::Lobby)))
        throw std::runtime_error("The Lobby node cannot be played");
    // Covers every section, not just those reachable from the start, since saved progress may
    // resume at another node.
    for (const auto& section : script.Sections.All()) {
        if (IsSkipped(SkipAhead(script, section.Properties)))
            throw std::runtime_error("The node " + section.Name + " skips in a circle");
        CheckYesOrNo(section);
    }
}

// For "x?name~R1$name~hard", parts[1] is "name~R1$name~hard", its fields split at the dollar sign,
// and the result has roomId "R1" and difficulty "hard". The words before the first two tildes are
// not compared with anything.
std::optional<RoomLink> RoomLink::Parse(std::string_view link) {
    const auto parts = text::Split(link, '?');
    if (parts.size() < 2) {
        Log::Warning(fmt::format("NodeProgress :: error :: parts length = {}", parts.size()));
        return std::nullopt;
    }
    const auto fields = text::Split(parts[1], '$');
    // A third field, the server's fingerprint, lets a friend's game trust the host on its first visit; a link
    // of two fields still reads.
    if (fields.size() != 2 && fields.size() != 3) {
        Log::Warning(fmt::format("NodeProgress :: error :: length = {}", fields.size()));
        return std::nullopt;
    }
    const auto room = text::Split(fields[0], '~');
    const auto level = text::Split(fields[1], '~');
    if (room.size() < 2 || level.size() < 2) return std::nullopt;
    RoomLink found{.roomId = room[1], .difficulty = level[1]};
    if (fields.size() == 3) {
        const auto server = text::Split(fields[2], '~');
        // A third field that is present but malformed turns down the whole link instead of letting
        // it pass as one of two fields.
        if (server.size() != 2 || server[0] != kFingerprintField || !IsFingerprint(server[1]))
            return std::nullopt;
        found.fingerprint = server[1];
    }
    return found;
}

}  // namespace torvik
