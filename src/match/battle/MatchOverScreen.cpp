// A closing card inside the battle's scene, and the XP screen over it. The journey goes on to the result
// screen instead, so these open only when they are asked for.
#include "match/battle/MatchOverScreen.h"
#include "core/EventsModel.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/scene/Scenes.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/journey/JourneyProgress.h"
#include "match/journey/script/JourneyKeys.h"
#include "support/Log.h"

namespace torvik {
namespace {

PropertyCollection After(const PropertyCollection& node) {
    return OndrixUtils::FindNode(node.Unquoted(JourneyKeys::DefaultNextNode));
}

}  // namespace

Task<> TorvikMatchManager::WaitAndShowBattleOverScreen() {
    co_await Seconds(1);
    view_.matchOver.goTorvikMatchOverScreen->SetActive(true);
}

Task<> TorvikMatchManager::WaitForIntroAnimAndUpdateMatchOverScreenData() {
    co_await Seconds(4.5F);
    const BattleView::MatchOver& screen = view_.matchOver;
    view_.opponentSide->CopyProfileTo(screen.goOpponentProfileNameInMatchOverScreen,
                                      screen.goOpponentProfilePicInMatchOverScreen);
    screen.goPlayerScoreInMatchOverScreen->SetText(
        std::to_string(tally_.Scores().intCurrentPlayerMatchScore()));
    screen.goOpponentScoreInMatchOverScreen->SetText(
        std::to_string(tally_.Scores().intCurrentOpponentMatchScore()));
}

void MatchOverScreen::OnGameOverRestartButtonClicked() {
    EventsModel::PlayerJourneyNextStepDiscoveredEvent.Raise(OndrixUtils::confActCurrentActivity());
}

void MatchOverScreen::OnGameOverNextButtonClicked() {
    PropertyCollection next = After(OndrixUtils::confActCurrentActivity());
    for (const std::string_view skipped : {"ContentChapterEnd", "ContentChapterStart"}) {
        if (next.Text(JourneyKeys::NodeType) == skipped) next = After(next);
    }
    EventsModel::PlayerJourneyNextStepDiscoveredEvent.Raise(next);
}

void MatchOverScreen::ShowXPProgress(const std::string& caller) {
    Log::Info("ShowXPProgress called from " + caller);
    // Whoever listens for its close keeps listening: the XP screen never unloads itself, so it would stay up.
    Scenes::LoadAdditive("XpProgressScene");
}

}  // namespace torvik
