#include "companions/boosters/BoosterManager.h"
#include "core/EventsModel.h"
#include "core/MatchWideState.h"
#include "core/analytics/EventData.h"
#include "core/popups/PopupModels.h"
#include "core/popups/PopupType.h"
#include "core/sound/Sounds.h"
#include "economy/ads/AdData.h"
#include "engine/scene/Scenes.h"
#include "ui/popups/PopupHandler.h"

namespace torvik {
namespace {

using OndrixUtils::MatchWideState;

struct OfferFacts {
    const char* screen;
    const char* screenName;
    PopupType popup;
    bool MatchWideState::* isActive;
};

constexpr OfferFacts kHintOffer{"oocHint", "ooc_hint_booster", PopupType::OOC_HINT,
                                &MatchWideState::isOOCHintActive};
constexpr OfferFacts kRetryOffer{"oocRetry", "ooc_retry_booster", PopupType::OOC_RETRY,
                                 &MatchWideState::isOOCRetryActive};

// Extra time has no offer: it is wanted in the last seconds, which an ad would outlast.
const OfferFacts* OfferFor(InvType type) {
    if (type == InvType::HINT) return &kHintOffer;
    return type == InvType::RETRY ? &kRetryOffer : nullptr;
}

bool IsAnyPopupUp() {
    const auto router = Scenes::FindComponent<PopupHandler>();
    return router && router->IsBusy();
}

}  // namespace

bool BoosterManager::IsOfferOpen() {
    return OndrixUtils::Match().IsOfferingBoosterAd();
}

// The offer would be dropped behind another popup, and the battle would stay paused for good.
void BoosterManager::OfferAd(InvType type) {
    const OfferFacts* offer = OfferFor(type);
    if (!offer || IsOfferOpen() || IsAnyPopupUp()) return;
    OndrixUtils::PauseGame(OndrixUtils::PauseCause::BoosterOffer, true);
    OndrixUtils::Match().*offer->isActive = true;
    AnalyticsEventBuilders::BuildScreenView(offer->screenName, "in_game").Send();
    const std::string screen = offer->screen;
    EventsModel::ShowPopup.Raise(
        offer->popup,
        PopupModels::OOCPopup{screen,
                              {this, [this, screen](bool watched) { OnOfferAdFinished(screen, watched); }},
                              {this, &BoosterManager::EndOffer}});
}

// The coins come with the claim of their popup. An ad that was not watched has its apology to answer first.
void BoosterManager::OnOfferAdFinished(const std::string& screen, bool watched) {
    if (watched) return EventsModel::ON_AD_REWARD.Raise({screen, true}, {this, &BoosterManager::EndOffer});
    Run(EndOfferOncePopupsAreGone());
}

Task<> BoosterManager::EndOfferOncePopupsAreGone() {
    co_await UntilNoPopupIsOpen();
    EndOffer();
}

// Bought in a popup laid over the offer, which went without a word.
void BoosterManager::OnOfferPaidFor() {
    SetCostForBoosters();
    EndOffer();
}

void BoosterManager::EndOffer() {
    if (!IsOfferOpen()) return;
    ForgetOffer();
    SetCostForBoosters();
    RefreshButtons();
}

void BoosterManager::ForgetOffer() {
    OndrixUtils::Match().isOOCHintActive = OndrixUtils::Match().isOOCRetryActive = false;
    OndrixUtils::PauseGame(OndrixUtils::PauseCause::BoosterOffer, false);
}

// Whatever the offer had open goes with the scene, unheard.
void BoosterManager::OnDestroyed() {
    ForgetOffer();
}

}  // namespace torvik
