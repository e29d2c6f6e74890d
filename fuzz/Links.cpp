// Links as the game is opened with them: a dynamic link is unwrapped to the app link inside, which may name a
// friend's room. The first line is the link. The next two, when given, are a room and a strength: the link
// that the game shares for them must lead back to that room.
#include "core/device/DeepLinkService.h"
#include "engine/Engine.h"
#include "fuzz/FuzzInput.h"
#include "match/journey/JourneyRules.h"
#include "online/friendly/TextShare.h"
#include "platform/Settings.h"
#include "support/Url.h"

namespace torvik::fuzz {
namespace {

std::optional<RoomLink> Follow(const std::string& link) {
    const Settings& settings = *Platform::Current().settings;
    return RoomLink::Parse(DeepLinkService::Unwrap(link, settings.invitations.dynamicLinkSuffix));
}

// What a room id and a strength can hold and still be shared: the server's ids and names never have these.
bool CanTravel(std::string_view part) {
    return !part.empty() && part.find_first_of("?$~& \n") == std::string_view::npos;
}

void ShareAndFollow(std::string_view roomId, std::string_view difficulty) {
    if (!CanTravel(roomId) || !CanTravel(difficulty)) return;
    const std::string link = TextShare::GetMatchLink(std::string(roomId), std::string(difficulty));
    const std::string url = link.substr(link.find("http"));
    Require(Follow(url) == RoomLink{std::string(roomId), std::string(difficulty)},
            "a shared link leads back");
}

// The same pieces as addresses: escaping is undone, and a query gives back its values.
void Address(std::string_view text) {
    Require(PercentDecode(PercentEncode(text)) == text, "escaping is undone");
    const auto query = ParseQuery("a=" + PercentEncode(text) + "&b=2");
    Require(query.at("a") == text && query.at("b") == "2", "a query gives back its values");
    if (const auto url = HttpUrl::Parse(text)) Require(!url->target.empty(), "an address has a target");
}

}  // namespace
}  // namespace torvik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace torvik;
    static const Engine engine;
    static const bool once = [] {
        Platform::Current().settings =
            std::make_shared<Settings>(Settings::Load(TORVIK_CONTENT_DIR "/settings.json"));
        return true;
    }();
    (void)once;
    fuzz::FuzzInput input(data, size);
    const std::string link(input.Part());
    fuzz::Follow(link);
    fuzz::Address(link);
    const std::string_view roomId = input.Part();
    fuzz::ShareAndFollow(roomId, input.Part());
    return 0;
}
