/*
 * Keeps the counts of hints, retries and extra time, each in its own count model. ECONOMY_READY
 * fills them from the saved progress or the economy file's seed. NAKAMA_READY settles them against
 * the account's record, where either the device's totals or the account's win.
 */
#include "economy/InventoryManager.h"

#include <fmt/format.h>

#include "backend/protocol/SelfMetaData.h"
#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/saving/ProgressSaver.h"
#include "economy/config/CurrentConfig.h"
#include "economy/wallet/WalletSync.h"
#include "support/Log.h"

namespace torvik::Economy::Inventory {

InventoryManager::InventoryManager() {
    EventsModel::ECONOMY_READY.Subscribe(this, &InventoryManager::MakeReady);
    EventsModel::NAKAMA_READY.Subscribe(this, &InventoryManager::SyncOnNakama);
}

// Undoes the constructor's subscriptions one for one, so a handler added there needs its
// counterpart here.
void InventoryManager::UnsubscribeEvents() {
    EventsModel::ECONOMY_READY.Unsubscribe(this, &InventoryManager::MakeReady);
    EventsModel::NAKAMA_READY.Unsubscribe(this, &InventoryManager::SyncOnNakama);
}

void InventoryManager::MakeReady() {
    const ProgressSaver& saved = *DI::di().progressSaver;
    const BaseInventoryModel& seed = EconomyFile().seed.inventory;
    hintCountModel_.RestoreOrSeed(saved.HintCount(), seed.hint);
    retryCountModel_.RestoreOrSeed(saved.RetryCount(), seed.retry);
    extraTimeCountModel_.RestoreOrSeed(saved.ExtraTimeCount(), seed.extraTime);
    Log::Info(fmt::format("InventoryManager :: MakeReady :: totalHintCount = {} :: totalRetryCount = {}",
                          totalHintCount(), totalRetryCount()));
    // The counts are restored and the flag is set before the event goes out, so a subscriber that
    // reads either from its handler finds the inventory ready.
    isReady_ = true;
    Logger::PrintFlowLog("Prerequisite :: Firing INVENTORY_READY");
    EventsModel::INVENTORY_READY.Raise();
    UpdateInventoryInView();
}

void InventoryManager::SyncOnNakama() {
    const SelfMetaData* record = WalletSync::AccountRecord();
    // This also guards HasUnsentChanges below, which reads the account's id and so needs a
    // signed-in account.
    if (!record) return;
    // A copy, since each adoption writes the record.
    const Metadata_Inventory account = record->inventory;
    Log::Info(
        fmt::format("InventoryManager :: SyncOnNakama :: nakamaHintCount = {} :: nakamaRetryCount = {} :: "
                    "nakamaExtraTimeCount = {}",
                    account.hint, account.retry, account.extraTime));
    // Unsent changes mean that the account's counts are out of date. If the device holds 3 hints
    // after using 2 and the account still says 5, adopting would hand the used ones back, so the
    // device's stock is sent and nothing is adopted.
    if (WalletSync::HasUnsentChanges()) return WalletSync::PushStock();
    hintCountModel_.Adopt(account.hint);
    retryCountModel_.Adopt(account.retry);
    extraTimeCountModel_.Adopt(account.extraTime);
}

// This method and the five after it pass their arguments on unchecked, so any limit on a count has
// to come from its model.
void InventoryManager::AddHintCount(int toAdd, bool updateView, bool playAnim) {
    hintCountModel_.Add(toAdd, updateView, playAnim);
}

void InventoryManager::SetHintCountTo(int toValue, bool updateView, bool playAnim) {
    hintCountModel_.SetTo(toValue, updateView, playAnim);
}

void InventoryManager::AddRetryCount(int toAdd, bool updateView, bool playAnim) {
    retryCountModel_.Add(toAdd, updateView, playAnim);
}

void InventoryManager::SetRetryCountTo(int toValue, bool updateView, bool playAnim) {
    retryCountModel_.SetTo(toValue, updateView, playAnim);
}

void InventoryManager::AddExtraTimeCount(int toAdd, bool updateView, bool playAnim) {
    extraTimeCountModel_.Add(toAdd, updateView, playAnim);
}

void InventoryManager::SetExtraTimeCountTo(int toValue, bool updateView, bool playAnim) {
    extraTimeCountModel_.SetTo(toValue, updateView, playAnim);
}

void InventoryManager::UpdateInventoryInView() {
    UpdateHintCountInView();
    UpdateRetryCountInView();
    UpdateExtraTimeCountInView();
}

}  // namespace torvik::Economy::Inventory
