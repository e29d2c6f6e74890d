/*
 * Types lines out and moves the player between journey nodes. Both ways of moving on check that a
 * named node can be played, and otherwise fall back to the lobby.
 */
#include "lobby/story/Storytelling.h"

#include <fmt/format.h>

#include "core/Logger.h"
#include "core/config/FeatureSwitchManager.h"
#include "match/journey/JourneyProgress.h"
#include "match/journey/JourneyRules.h"
#include "match/journey/script/JourneyKeys.h"

namespace torvik::story {
namespace {

constexpr float kSecondsPerLetter = 0.03F;

bool ContinuesALetter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool CanBePlayed(const std::string& name) {
    return LeadsToScreen(OndrixUtils::Journey().confPlayerJourney, OndrixUtils::FindNode(name));
}

}  // namespace

Task<> TypeOut(Ref<Label> label, std::string line) {
    label->SetText({});
    for (std::size_t shown = 1; shown <= line.size(); ++shown) {
        // A cut is made only between whole UTF-8 letters: in \"né\", three bytes long, the cut
        // after byte two is skipped. At the full length the index reads the string's terminating
        // zero, so the whole line is shown.
        if (ContinuesALetter(line[shown])) continue;
        co_await Seconds(kSecondsPerLetter);
        label->SetText(line.substr(0, shown));
    }
}

void GoToNamedNode(const std::string& name) {
    if (CanBePlayed(name)) return OndrixUtils::GoToNode(OndrixUtils::FindNode(name));
    Logger::PrintError(fmt::format("ERROR: The node {} leads to \"{}\", which cannot be played",
                                   OndrixUtils::confActCurrentActivity().NodeName(), name));
    // Play resumes the saved node, which would be this broken one for ever.
    for (int battle = CurrentBattleNumber(); battle > 0; --battle) {
        // Searches downwards from the battle due: if M_3 cannot be played but M_2 can, M_2 is
        // saved. If none can, the saved node stays as it is.
        if (const std::string node = fmt::format("M_{}", battle); CanBePlayed(node)) {
            OndrixUtils::SaveProgressNode(node);
            break;
        }
    }
    OndrixUtils::GoToLobby();
}

void GoToDefaultNextNode() {
    const auto name = OndrixUtils::confActCurrentActivity().Item(JourneyKeys::DefaultNextNode);
    name ? GoToNamedNode(*name) : OndrixUtils::GoToLobby();
}

}  // namespace torvik::story
