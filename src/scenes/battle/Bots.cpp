/*
 * Supplies the simulated opponent: its names, faces and flags, its behaviour, and the line that
 * tells its state. The constant tables are copied into a BotCast, which BotListManager takes over.
 */
#include "scenes/battle/Bots.h"

#include "backend/protocol/BotCast.h"
#include "companions/bot/OppBehaviour.h"
#include "engine/effects/Animator.h"
#include "online/profile/BotListManager.h"
#include "scenes/kit/Kit.h"

namespace torvik::scenes {
namespace {

constexpr CastBot kTutorialBots[] = {
    {"Pip", "🐣", "IRL"},     {"Shelly", "🐢", "AUS"}, {"Dozy", "🦥", "CRI"},
    {"Bramble", "🦔", "GBR"}, {"Dot", "🐞", "NLD"},
};

// Returns the faces but appends the flags to the caller's list. The two calls in AddBots thus give
// two separate lists of faces and one list of flags for both casts.
template <class Cast>
BotFaceConfig Enlist(const Cast& bots, BotFlagConfig& flags) {
    BotFaceConfig faces;
    for (const auto& bot : bots) {
        faces.dpOptions.push_back({std::string(bot.name), Emoji{std::string(bot.face)}});
        flags.botFlags.push_back({std::string(bot.name), std::string(bot.country)});
    }
    return faces;
}

void PoseStatus(Node& status, float t) {
    // Rises to full by t = 1/6 and falls from t = 5/6. In the animation's 0.9 seconds that makes
    // fades of 0.15 seconds, and the line ends invisible.
    status.SetOpacity(Clamp01(6 * std::min(t, 1 - t)));
}

}  // namespace

Node& AddBots(Node& parent) {
    BotCast cast;
    cast.botFaceConfig = Enlist(kBotCast, cast.botFlagConfig);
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
