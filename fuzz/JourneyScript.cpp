// The journey script as it arrives from the cloud: laid over the built-in one, checked, and then walked as
// the journey runner walks it. A script that is turned down must say why with the reader's own errors.
#include <stdexcept>

#include "fuzz/FuzzInput.h"
#include "match/journey/JourneyProgress.h"
#include "match/journey/JourneyRules.h"
#include "match/journey/script/DefaultScript.h"
#include "match/journey/script/IniData.h"
#include "match/journey/script/IniDataParser.h"
#include "match/journey/script/JourneyKeys.h"

namespace torvik::fuzz {
namespace {

// What the runner reads of each node once the script is in use.
void Walk(const IniData& script) {
    Require(LeadsToScreen(script, StartPointOf(script)), "an accepted script can be started");
    for (const auto& section : script.Sections.All()) {
        LeadsToScreen(script, section.Properties);
        Require(section.Properties.NodeName() == section.Name, "every node carries its own name");
        for (const auto key :
             {JourneyKeys::boolSkipProgressSave, JourneyKeys::markFtueComplete, JourneyKeys::boolExitToLobby,
              JourneyKeys::boolIsResponse1Emphasized, JourneyKeys::boolIsResponse2Emphasized,
              JourneyKeys::boolIsResponse3Emphasized}) {
            try {
                OndrixUtils::TranslateConfigBoolToRealBool(section.Properties.Item(key));
            } catch (const std::runtime_error&) {
                Require(false, "an accepted script's yes-or-no keys can be read");
            }
        }
        script.Item(section.Properties.Unquoted(JourneyKeys::DefaultNextNode));
    }
}

}  // namespace
}  // namespace torvik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace torvik;
    static const IniData builtIn = Kestrin::IniDataParser().Parse(kDefaultJourneyScript);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    IniData script = builtIn.DeepClone();
    try {
        script.Merge(Kestrin::IniDataParser().Parse(text));
        CheckJourneyScript(script);
    } catch (const std::runtime_error&) {
        return 0;  // a bad line, or a script that cannot be played
    } catch (const std::invalid_argument&) {
        return 0;  // a section without a name
    }
    fuzz::Walk(script);
    return 0;
}
