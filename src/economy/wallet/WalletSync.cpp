/*
 * Decides whether the account is up to date by comparing this device's saved revision with the one
 * stored under the account's key. NoteChange advances the first; a successful push that carried
 * all totals sets the second.
 */
#include "economy/wallet/WalletSync.h"

#include <climits>

#include "core/AccountLink.h"
#include "core/DI.h"
#include "core/saving/PreferenceStore.h"
#include "economy/EconomyManager.h"
#include "economy/InventoryManager.h"

namespace torvik::WalletSync {
namespace {

// Counts this device's changes. Each account's key holds the count that it has received.
constexpr SavedInt kRevision{"wallet-revision"};

std::string ReceivedKey() {
    return "wallet-received-" + DI::di().accountLink->selfAccount().value().id;
}

bool HoldsAllTotals(const SelfMetaData& record) {
    const EconomyManager& wallet = *DI::di().economyManager;
    const InventoryManager& stock = *DI::di().inventoryManager;
    return record.economy == Metadata_Economy{wallet.totalCoins(), wallet.totalTrophy()} &&
           record.inventory == Metadata_Inventory{stock.totalHintCount(), stock.totalRetryCount(),
                                                  stock.totalExtraTimeCount()};
}

// Key and revision are fixed when the push is sent. If a change moves the revision from 7 to 8
// before the answer arrives, 7 is stored and the change still counts as unsent.
Task<> NoteWhenReceived(Future<bool> received, std::string key, int revision) {
    if (co_await received) PreferenceStore::SetInt(key, revision);
}

void Push(Future<bool> (AccountLink::*request)()) {
    if (!AccountRecord()) return;
    AccountLink& client = *DI::di().accountLink;
    const Future<bool> received = (client.*request)();
    // A push covers only the wallet or only the stock. If the other half still differs from the
    // record, the revision is not noted, or that half would wrongly pass as received.
    if (HoldsAllTotals(*AccountRecord()))
        client.Run(NoteWhenReceived(received, ReceivedKey(), kRevision.Get()));
}

}  // namespace

void NoteChange() {
    // 5 becomes 6, and INT_MAX becomes 1. Taking the remainder before adding keeps the sum from
    // overflowing.
    kRevision.Set(kRevision.Get() % INT_MAX + 1);
}

void PushWallet() {
    Push(&AccountLink::RequestEconomyUpdate);
}

void PushStock() {
    Push(&AccountLink::RequestInventoryUpdate);
}

const SelfMetaData* AccountRecord() {
    const Ref<AccountLink>& client = DI::di().accountLink;
    return client && client->isReady() && client->selfMetaData() ? &*client->selfMetaData() : nullptr;
}

bool HasUnsentChanges() {
    return PreferenceStore::GetInt(ReceivedKey()) != kRevision.Get();
}

}  // namespace torvik::WalletSync
