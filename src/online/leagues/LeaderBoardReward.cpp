#include "online/leagues/LeaderBoardReward.h"

#include "backend/protocol/Procedures.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/popups/PopupType.h"
#include "core/saving/PreferenceStore.h"
#include "economy/EconomyManager.h"
#include "economy/rewards/RewardPopupModels.h"
#include "engine/async/Waits.h"
#include "engine/base/ProcessState.h"
#include "online/client/NakamaClient.h"
#include "platform/Platform.h"
#include "platform/device/Preferences.h"
#include "support/Clock.h"
#include "support/Json.h"
#include "support/Log.h"

namespace torvik {
namespace {

constexpr SavedInt kOpenClaim{"league-openClaim"};
constexpr SavedInt kClaimCount{"league-claimCount"};

struct ClaimUnderWay {
    bool isClaiming = false;
};

}  // namespace

Task<> LeaderBoardReward::WatchClaim() {
    touchBlocker_->SetActive(true);
    // The claim is the client's routine, not the lobby's: a prize that the server has paid must arrive even
    // if the lobby is gone by then.
    if (const auto client = DI::di().nakamaClient) co_await client->Run(Init());
    isBusyFalse();
    if (!weekEnd_.IsRunning()) weekEnd_ = Run(ClaimAtEachWeeksEnd());
}

// The league's week as the account last told it; a claim brings it up to date.
Task<> LeaderBoardReward::ClaimAtEachWeeksEnd() {
    for (;;) {
        const Ref<NakamaClient> client = DI::di().nakamaClient;
        const int end = client ? client->selfMetaData().value_or(SelfMetaData{}).tournament.expiryTime : -1;
        if (end <= 0) co_return;
        const UtcTime expiry{std::chrono::seconds(end)};
        co_await Until([expiry] { return Platform::Current().clock->Now() >= expiry; });
        touchBlocker_->SetActive(true);
        co_await client->Run(Init());
        isBusyFalse();
        // A claim that could not bring the next week's end waits no longer than a minute to try again.
        if (client->selfMetaData().value_or(SelfMetaData{}).tournament.expiryTime == end)
            co_await Seconds(60);
    }
}

// A claim keeps its number until its answer is counted. One cut short by a kill of the game or the server is
// made again under that number, and the server answers it as it did, so a prize is paid once.
int LeaderBoardReward::OpenClaim() {
    if (PreferenceStore::HasKey(kOpenClaim.key)) return kOpenClaim.Get();
    const int number = kClaimCount.Get() + 1;
    kClaimCount.Set(number);
    kOpenClaim.Set(number);
    return number;
}

// A second claim now would go under the same number, and the server would pay it too. The one under way
// pays what is due.
Task<> LeaderBoardReward::Init() {
    if (ProcessState<ClaimUnderWay>().isClaiming) co_return;
    // Cleared however the claim ends, also when its routine is dropped with its owner.
    struct Claiming {
        Claiming() { ProcessState<ClaimUnderWay>().isClaiming = true; }
        ~Claiming() { ProcessState<ClaimUnderWay>().isClaiming = false; }
        Claiming(const Claiming&) = delete;
        Claiming& operator=(const Claiming&) = delete;
    } const claiming;
    co_await Claim();
}

Task<> LeaderBoardReward::Claim() {
    try {
        if (!co_await DI::di().nakamaClient->RequestMetaDataUpdate()) co_return;
        const std::string claim = std::to_string(OpenClaim());
        // Asked before its number is saved, the server could pay a claim that the next run forgets.
        co_await Until([] { return Platform::Current().preferences->IsSaved(kOpenClaim.key); });
        const std::string payload = co_await DI::di().nakamaClient->RequestTournamentReward(claim);
        if (payload.empty()) co_return;
        const int coins = ParseJson(payload).get<LeaderBoardRewardMetaData>().coins;
        PreferenceStore::DeleteKey(kOpenClaim.key);
        if (coins > 0) ShowRewardView(coins);
    } catch (const std::exception& error) {
        Log::Warning(std::string("LeaderBoardReward :: Nothing claimed :: ") + error.what());
    }
}

void LeaderBoardReward::ShowRewardView(int coins) {
    DI::di().economyManager->AddCoins(coins, false, false);
    EventsModel::SHOW_OVERLAP_POPUP.Raise(
        PopupType::RewardFeedback,
        PopupModels::RewardPopup({.economy = {.coins = coins}}, "Weekly Tournament Reward!",
                                 "You won Tournament Reward", Action::Unowned(&OnUserAcceptedReward)));
}

void LeaderBoardReward::OnUserAcceptedReward() {
    DI::di().economyManager->UpdateEconomyInView();
}

}  // namespace torvik
