#include "scenes/battle/Bots.h"

#include <span>

#include "companions/bot/BotListManager.h"
#include "companions/bot/OppBehaviour.h"
#include "engine/effects/Animator.h"
#include "scenes/kit/Kit.h"

namespace torvik::scenes {
namespace {

struct Bot {
    const char* name;
    const char* face;
    const char* country;
};

constexpr Bot kTutorialBots[] = {
    {"Pip", "🐣", "IRL"},     {"Shelly", "🐢", "AUS"}, {"Dozy", "🦥", "CRI"},
    {"Bramble", "🦔", "GBR"}, {"Dot", "🐞", "NLD"},
};

constexpr Bot kBots[] = {
    {"Bao", "🐼", "CHN"},     {"Amara", "🦁", "KEN"},  {"Ravi", "🐯", "IND"},   {"Matilda", "🐨", "AUS"},
    {"Tiago", "🐸", "BRA"},   {"Ingrid", "🐺", "NOR"}, {"Hana", "🐰", "JPN"},   {"Otto", "🐻", "DEU"},
    {"Sofia", "🦉", "GRC"},   {"Mateo", "🐧", "ARG"},  {"Elif", "🐱", "TUR"},   {"Marek", "🐶", "POL"},
    {"Dewi", "🐵", "IDN"},    {"Nuno", "🐙", "PRT"},   {"Linh", "🐲", "VNM"},   {"Isla", "🦄", "GBR"},
    {"Remy", "🦝", "CAN"},    {"Minji", "🐹", "KOR"},  {"Thabo", "🦓", "ZAF"},  {"Chiara", "🐮", "ITA"},
    {"Colette", "🐔", "FRA"}, {"Diego", "🦜", "MEX"},  {"Yasmin", "🐪", "EGY"}, {"Rosa", "🦙", "PER"},
    {"Wyatt", "🦅", "USA"},   {"Lucia", "🐴", "ESP"},  {"Niran", "🐘", "THA"},  {"Aino", "🦌", "FIN"},
    {"Zuri", "🦒", "TZA"},    {"Tane", "🐳", "NZL"},
};

BotFaceConfig Enlist(std::span<const Bot> bots, BotFlagConfig& flags) {
    BotFaceConfig faces;
    for (const Bot& bot : bots) {
        faces.dpOptions.push_back({bot.name, Emoji{bot.face}});
        flags.botFlags.push_back({bot.name, bot.country});
    }
    return faces;
}

void PoseStatus(Node& status, float t) {
    status.SetOpacity(Clamp01(6 * std::min(t, 1 - t)));
}

}  // namespace

Node& AddBots(Node& parent) {
    BotCast cast;
    cast.botFaceConfig = Enlist(kBots, cast.botFlagConfig);
    cast.ftueBotFaceConfig = Enlist(kTutorialBots, cast.botFlagConfig);

    Node& bots = parent.AddChild("Bots");
    bots.Add<Ondrix::BotListManager>(std::move(cast));
    bots.Add<AI::OppBehaviour>();
    return bots;
}

BotCharacterManager& AddBotStatus(Node& parent) {
    Node& status = parent.AddChild("botStatus").SetOpacity(0);
    return status.Add<BotCharacterManager>(BotCharacterManager::View{
        .tmBotStateTextMesh = AddLabel(status, "", font::kSmall.Sized(30)),
        .anAnimator =
            status.Add<Animator>().AddState(BotCharacterManager::kTextAnimation, {0.9F, PoseStatus}),
    });
}

}  // namespace torvik::scenes
