#include "online/leagues/LeaderBoardReward.h"

#include "backend/protocol/Procedures.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "economy/EconomyManager.h"
#include "online/client/NakamaClient.h"
#include "support/Json.h"
#include "support/Log.h"
#include "ui/popups/PopupModels.h"
#include "ui/popups/PopupType.h"

namespace torvik {

Task<> LeaderBoardReward::WatchClaim() {
    touchBlocker_->SetActive(true);
    // The claim is the client's routine, not the lobby's: a prize that the server has paid must arrive even
    // if the lobby is gone by then.
    if (const auto client = DI::di().nakamaClient) co_await client->Run(Init());
    isBusyFalse();
}

Task<> LeaderBoardReward::Init() {
    try {
        if (!co_await DI::di().nakamaClient->RequestMetaDataUpdate()) co_return;
        const std::string payload = co_await DI::di().nakamaClient->RequestTournamentReward();
        const int coins = ParseJson(payload).get<LeaderBoardRewardMetaData>().coins;
        if (coins > 0) ShowRewardView(coins);
    } catch (const std::exception& error) {
        Log::Warning(std::string("LeaderBoardReward :: Nothing claimed :: ") + error.what());
    }
}

void LeaderBoardReward::ShowRewardView(int coins) {
    DI::di().economyManager->AddCoins(coins, false, false);
    EventsModel::SHOW_OVERLAP_POPUP.Raise(
        PopupType::RewardFeedback,
        PopupModels::RewardPopup("Weekly Tournament Reward!", {.economy = {.coins = coins}},
                                 Action::Unowned(&OnUserAcceptedReward), "You won Tournament Reward"));
}

void LeaderBoardReward::OnUserAcceptedReward() {
    DI::di().economyManager->UpdateEconomyInView();
}

}  // namespace torvik
