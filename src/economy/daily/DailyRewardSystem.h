// The daily gift boxes. One is free each day; after it, more are paid for one at a time. A box that was paid
// for stays the player's until it is opened, through restarts and past midnight.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/daily/BasicTransaction.h"
#include "economy/daily/DailyRewardView.h"

namespace torvik {

struct DailyRewardProgress {
    // Today's boxes have been staged.
    bool isUsed = false;
    // A box was paid for and not yet opened.
    bool unclaimedBoxAvailable = false;
    int boxesOpened = 0;
    // The boxes' order, by reward id.
    std::vector<std::string> remainingRewards;
};
TORVIK_JSON_RECORD(DailyRewardProgress);

// The day's boxes in a line or two: the free ones, and the ways to more.
std::string DescribeDailyBoxes(const std::vector<TransactionModel>& purchases);

class DailyRewardSystem final : public Component, public IRewardInfo {
public:
    DailyRewardSystem(Ref<DailyRewardView> view, Ref<ITransactionHelper> transactionHelper)
        : view_(std::move(view)), transactionHelper_(std::move(transactionHelper)) {}

    // False when the current arena has no boxes.
    bool HasBoxes() const { return !shuffledRewards_.empty(); }
    static bool FreshTryAvailable();
    // The free one, or one that was paid for.
    bool HasBoxToOpen() const;
    BaseCombinedEconomyModel GetRewardInfo(const std::string& rewardID) const override;
    std::shared_ptr<const bool> Liveness() const override { return Object::Liveness(); }

    // Busy from Trigger, or from the tap on a box, until the panel closes.
    void Trigger() { isBusy_ = true; }
    bool isBusy() const { return isBusy_; }
    // Refused between the tap on a box and the claim.
    void Close();

    Event<> onClosed;

private:
    void OnStarted() override;
    void Initialize();
    void MakeShuffleList();
    void ShuffleRewards();
    void InitializeView();
    void LoadProgress();
    void SaveProgress();

    void StageRewards();
    void PrepareForUnboxing();
    void AfterClaimRewardFlow();
    void SetAvailableTransaction();
    void OnTransactionDone(bool success);

    Task<> OnBoxOpenRequest();
    Task<> OnBoxOpened(int index);
    BaseCombinedEconomyModel ProcessReward(int index);
    void OnUserClaimedReward();
    Task<> CloseAfterFrame();

    Ref<DailyRewardView> view_;
    Ref<ITransactionHelper> transactionHelper_;
    KeyedMap<BaseCombinedEconomyModel> rewardDict_;
    // Box number i holds the i-th.
    std::vector<std::string> shuffledRewards_;
    DailyRewardProgress progress_;
    // No box was opened during this visit.
    bool firstTry_ = true;
    // A box can be opened, or can be once the shuffle is over.
    bool isStaged_ = false;
    bool isProcessingReward_ = false;
    bool isBusy_ = false;
};

}  // namespace torvik
