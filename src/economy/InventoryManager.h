// The booster stock: how many hints, retries and extra times the player owns. It is loaded or seeded at
// start-up and squared with the account at sign-in.
#pragma once

#include "economy/CostDetails.h"
#include "economy/wallet/Counter.h"
#include "engine/base/Object.h"

namespace torvik::Economy::Inventory {

class InventoryManager final : public Object {
public:
    InventoryManager();
    // Stops following the start-up chain and the sign-in.
    void UnsubscribeEvents();

    bool isReady() const { return isReady_; }

    int totalHintCount() const { return hintCountModel_.total(); }
    int totalRetryCount() const { return retryCountModel_.total(); }
    int totalExtraTimeCount() const { return extraTimeCountModel_.total(); }
    int hintCount() const { return hintCountModel_.value(); }
    int retryCount() const { return retryCountModel_.value(); }
    int extraTimeCount() const { return extraTimeCountModel_.value(); }

    void AddHintCount(int toAdd, bool updateView, bool playAnim);
    void AddRetryCount(int toAdd, bool updateView, bool playAnim);
    void AddExtraTimeCount(int toAdd, bool updateView, bool playAnim);
    void SetHintCountTo(int toValue, bool updateView, bool playAnim);
    void SetRetryCountTo(int toValue, bool updateView, bool playAnim);
    void SetExtraTimeCountTo(int toValue, bool updateView, bool playAnim);

    void UpdateHintCountInView() { hintCountModel_.UpdateInView(); }
    void UpdateRetryCountInView() { retryCountModel_.UpdateInView(); }
    void UpdateExtraTimeCountInView() { extraTimeCountModel_.UpdateInView(); }
    void UpdateInventoryInView();

private:
    void MakeReady();
    void SyncOnNakama();

    HintCountModel hintCountModel_;
    RetryCountModel retryCountModel_;
    ExtraTimeCountModel extraTimeCountModel_;
    bool isReady_ = false;
};

}  // namespace torvik::Economy::Inventory
