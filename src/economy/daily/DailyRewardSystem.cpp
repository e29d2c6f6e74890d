/*
 * Runs the daily boxes from configuration to claim. Initialize takes the reward table, shuffles
 * its ids, has one box made for each and then loads the saved progress. A showing of the panel
 * goes through StageRewards, which stages a box that can be opened or, failing that, may offer a
 * payment. A tap leads to the opening animation, the grant in ProcessReward and a popup, and the
 * claim prepares what comes next and closes the panel. isStaged_ keeps a box from being staged
 * twice, and isProcessingReward_ holds off StageRewards and Close between tap and claim.
 */
#include "economy/daily/DailyRewardSystem.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "core/GameRuntimeData.h"
#include "core/analytics/EventData.h"
#include "core/saving/Progress.h"
#include "economy/EconomyManager.h"
#include "economy/config/CurrentConfig.h"
#include "economy/config/IfConfigured.h"
#include "economy/rewards/PopupTurns.h"
#include "support/Log.h"

namespace torvik {
namespace {

constexpr const char* kSaveKey = "daily-rewards";
// The free box has a key of its own, so starting a new progress record does not bring it back.
const CoolDownModel kDailyCoolDown{.key = "daily-free-box", .days = 1, .midnightReset = true};

ExpirableProgress<DailyRewardProgress> SavedProgress() {
    return {kSaveKey, {.key = kSaveKey, .days = 1, .midnightReset = true}};
}

DailyRewardProgress ReadSavedProgress() {
    try {
        DailyRewardProgress progress = SavedProgress().data();
        // The one thing that does not expire with the day.
        progress.unclaimedBoxAvailable = Progress<DailyRewardProgress>(kSaveKey).data().unclaimedBoxAvailable;
        return progress;
    } catch (const Json::exception&) {
        Logger::PrintError("DailyRewardSystem :: The saved progress is damaged");
        // A damaged record becomes an empty one with isUsed false, so LoadProgress saves over it
        // at once.
        return {};
    }
}

}  // namespace

std::string DescribeDailyBoxes(const std::vector<TransactionModel>& purchases) {
    using Economy::Server::TransactionType;
    const auto count = [&purchases](TransactionType type) {
        return std::ranges::count(purchases, type, &TransactionModel::type);
    };
    // The cooldown's own box comes on top of the free ones among the purchases. One FREE, two
    // WATCH_AD and one WALLET give "2 free boxes every day!" and "More for 2 ads or coins."
    const auto free = 1 + count(TransactionType::FREE);
    std::string text = fmt::format("{} free box{} every day!", free, free == 1 ? "" : "es");
    std::vector<std::string> ways;
    if (const auto ads = count(TransactionType::WATCH_AD); ads > 0)
        ways.push_back(ads == 1 ? "an ad" : fmt::format("{} ads", ads));
    if (count(TransactionType::WALLET) > 0) ways.emplace_back("coins");
    if (!ways.empty()) text += fmt::format("\nMore for {}.", fmt::join(ways, " or "));
    return text;
}

void to_json(Json& json, const DailyRewardProgress& record) {
    json = {{"isUsed", record.isUsed},           {"unclaimedBoxAvailable", record.unclaimedBoxAvailable},
            {"boxesOpened", record.boxesOpened}, {"remainingRewards", record.remainingRewards},
            {"previousRewards", nullptr},        {"dailyCoolDown", nullptr}};
}

void from_json(const Json& json, DailyRewardProgress& record) {
    ReadMember(json, "isUsed", record.isUsed);
    ReadMember(json, "unclaimedBoxAvailable", record.unclaimedBoxAvailable);
    ReadMember(json, "boxesOpened", record.boxesOpened);
    ReadMember(json, "remainingRewards", record.remainingRewards);
}

bool DailyRewardSystem::FreshTryAvailable() {
    return CoolDownHandler::CheckCoolDownEnd(kDailyCoolDown);
}

bool DailyRewardSystem::HasBoxToOpen() const {
    return view_->HasClosedBox() && (progress_.unclaimedBoxAvailable || FreshTryAvailable());
}

BaseCombinedEconomyModel DailyRewardSystem::GetRewardInfo(const std::string& rewardID) const {
    const BaseCombinedEconomyModel* reward = rewardDict_.Find(rewardID);
    // An id missing from the table gives 0 coins instead of failing. Only the coins are copied;
    // the rest of the reward stays at its defaults.
    return {.economy = {.coins = reward ? reward->economy.coins : 0}};
}

void DailyRewardSystem::OnStarted() {
    DI::di().WhenPrerequisitesReady({this, &DailyRewardSystem::Initialize});
}

void DailyRewardSystem::Initialize() {
    IfConfigured("DailyRewardSystem", [this] {
        const auto& model = EconomyFile().dailyRewardsModel;
        if (!model) throw BrokenConfiguration("There are no daily rewards");
        rewardDict_ = model->rewards.At(GameRuntimeData::currBigMSkey());
        transactionHelper_->SetupTransactions(model->retryPurchaseMethods);
        view_->ShowDailyRule(DescribeDailyBoxes(model->retryPurchaseMethods));
    });
    // The order matters: the boxes are counted from the shuffled list, and LoadProgress works on
    // both the list and the boxes.
    MakeShuffleList();
    InitializeView();
    LoadProgress();
}

void DailyRewardSystem::InitializeView() {
    view_->SetRewardFetcher(*this);
    view_->DisplayBoxes(static_cast<int>(shuffledRewards_.size()));
    view_->ListenOpen({this, &DailyRewardSystem::OnBoxOpenRequest});
    view_->ListenShow({this, &DailyRewardSystem::StageRewards});
}

void DailyRewardSystem::MakeShuffleList() {
    for (const auto& [id, reward] : rewardDict_) shuffledRewards_.push_back(id);
    ShuffleRewards();
}

void DailyRewardSystem::ShuffleRewards() {
    GeneralExtensions::Shuffle(shuffledRewards_);
}

void DailyRewardSystem::LoadProgress() {
    progress_ = ReadSavedProgress();
    // With nothing staged yet today, the new shuffle becomes the day's order, and saving also
    // carries an unclaimed box into today's record.
    if (!progress_.isUsed) return SaveProgress();
    // The saved order may be of another arena's table.
    if (std::ranges::is_permutation(progress_.remainingRewards, shuffledRewards_))
        shuffledRewards_ = progress_.remainingRewards;
    view_->OpenEmptyBoxes(progress_.boxesOpened);
}

void DailyRewardSystem::SaveProgress() {
    progress_.remainingRewards = shuffledRewards_;
    SavedProgress().UpdateData(progress_);
}

// At every showing: midnight may have passed since the last, or a payment have failed.
void DailyRewardSystem::StageRewards() {
    if (isStaged_ || isProcessingReward_) return;
    if (HasBoxToOpen()) return PrepareForUnboxing();
    firstTry_ ? view_->OnRewardsExhausted() : SetAvailableTransaction();
}

void DailyRewardSystem::PrepareForUnboxing() {
    if (std::exchange(isStaged_, true)) return;
    progress_.isUsed = true;
    // Midnight brings a free box while a payment is on offer.
    transactionHelper_->DisableTransactions();
    // The first box can be tapped at once. Later ones stay locked until RefreshView has shuffled
    // the boxes and unlocks them itself.
    view_->SetInteractable(firstTry_);
    if (firstTry_) return;
    ShuffleRewards();
    AfterClaimRewardFlow();
}

void DailyRewardSystem::AfterClaimRewardFlow() {
    view_->RefreshView(2);
}

void DailyRewardSystem::SetAvailableTransaction() {
    // This is also reached straight after a claim, when a paid box may still be waiting because
    // the free one was used first.
    if (HasBoxToOpen()) return PrepareForUnboxing();
    if (!view_->HasClosedBox() || !transactionHelper_->TransactionAvailable())
        return view_->OnRewardsExhausted();
    transactionHelper_->EnableTransactions({this, &DailyRewardSystem::OnTransactionDone});
}

void DailyRewardSystem::OnTransactionDone(bool success) {
    if (!success) return;
    progress_.unclaimedBoxAvailable = true;
    PrepareForUnboxing();
    // Saved last, so that the record holds the paid box together with the order PrepareForUnboxing
    // has just shuffled.
    SaveProgress();
}

Task<> DailyRewardSystem::OnBoxOpenRequest() {
    // Locked before the animation starts, so a second tap cannot replace the box that is being
    // opened.
    view_->SetInteractable(false);
    isBusy_ = isProcessingReward_ = true;
    co_await OnBoxOpened(co_await view_->OpenBox());
}

Task<> DailyRewardSystem::OnBoxOpened(int index) {
    // Granted and saved before the popup appears, so the reward does not depend on the player
    // claiming it.
    const BaseCombinedEconomyModel reward = ProcessReward(index);
    view_->ShowOpenedReward(reward);
    Log::Info("DailyRewardSystem :: showing popup");
    co_await ShowRewardInTurn(
        {reward, "CONGRATULATIONS!", "You have got...", {this, &DailyRewardSystem::OnUserClaimedReward}});
}

// The grant and the using up of the box are saved together, in this one frame.
BaseCombinedEconomyModel DailyRewardSystem::ProcessReward(int index) {
    const std::string& id = shuffledRewards_.at(static_cast<std::size_t>(index));
    const BaseCombinedEconomyModel reward = rewardDict_.At(id);
    const int coins = reward.economy.coins;
    Log::Info(
        fmt::format("DailyRewardSystem :: shuffledRewards.Count = {} :: rewardDict.Count = {} :: "
                    "shuffledRewards.index = {} :: rewardDict.val = {}",
                    shuffledRewards_.size(), rewardDict_.size(), index, id));
    Log::Info(fmt::format("DailyRewardSystem :: giving reward coins = {}", coins));
    DI::di().economyManager->AddReward(reward);
    AnalyticsEventBuilders::BuildCurrencySourced("daily_reward", "", "in_game", coins, 0,
                                                 reward.inventory.hint, reward.inventory.retry)
        .Send();

    // Clearing isStaged_ lets another box be staged after the claim. With a free and a paid box
    // waiting, the first opening spends the free turn and leaves unclaimedBoxAvailable true; the
    // second finds the turn spent and clears it.
    firstTry_ = isStaged_ = false;
    // With both to open, the free one goes first.
    if (!CoolDownHandler::UseItem(kDailyCoolDown)) progress_.unclaimedBoxAvailable = false;
    SaveProgress();
    return reward;
}

void DailyRewardSystem::OnUserClaimedReward() {
    DI::di().economyManager->UpdateEconomyInView();
    // Cleared before the delayed close comes due, as Close refuses while it is set. The next box
    // or offer is prepared right away, while the panel is still up.
    isProcessingReward_ = false;
    Run(CloseAfterFrame());
    SetAvailableTransaction();
}

Task<> DailyRewardSystem::CloseAfterFrame() {
    co_await Seconds(0.5F);
    Close();
}

void DailyRewardSystem::Close() {
    if (isProcessingReward_) return;
    view_->CloseView();
    // Cleared before the event, so that listeners already find isBusy false.
    isBusy_ = false;
    onClosed.Raise();
}

}  // namespace torvik
