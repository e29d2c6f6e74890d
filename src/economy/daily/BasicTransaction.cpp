/*
 * Offers the first usable way to pay from an ordered list: free, by ad or from the wallet.
 * SetupTransactions fills the list, and EnableTransactions picks an entry, gives it the listener
 * and shows its button. A click, or a free entry at once, leads through ProcessCurrentTransaction
 * to the Transaction, which records a use on success and reports the outcome to the listener.
 */
#include "economy/daily/BasicTransaction.h"

#include <algorithm>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/sound/Sounds.h"
#include "core/time/CoolDownHandler.h"
#include "economy/EconomyManager.h"
#include "economy/ads/AdData.h"

namespace torvik {

void Transaction::Setup(const TransactionModel& model) {
    type_ = model.type;
    economy_ = model.cost;
    // Uses are recorded under the model's id, so the ids must differ for the limits to be
    // separate.
    useLimit_ = {.key = model.id, .days = 1, .midnightReset = true};
}

bool Transaction::CheckTransactionAvailable() const {
    return CoolDownHandler::CheckCoolDownEnd(useLimit_);
}

void Transaction::ProcessTransaction() {
    // Asked again here, since time can pass between the offer and the click.
    if (!isUsable()) return OnTransactionFinish(false);
    switch (type_) {
        case Type::FREE: return UseFree();
        case Type::WATCH_AD: return WatchAd();
        case Type::WALLET: return UseWallet();
    }
}

void Transaction::WatchAd() {
    EventsModel::SHOW_AD.Raise({.adId = "lobbyAd", .adPlacement = "lobbyAd"},
                               {this, &Transaction::OnTransactionFinish});
}

void Transaction::UseWallet() const {
    // The economy manager is not touched before the prerequisites are ready; the listener just
    // hears false, without a toast.
    if (!DI::di().IsPrerequisitesReady()) return OnTransactionFinish(false);
    const bool isPaid = DI::di().economyManager->UseWallet(economy_.coins, true, true);
    if (!isPaid) EventsModel::SHOW_BOTTOM_TOASTER.Raise("Not enough coins");
    OnTransactionFinish(isPaid);
}

void Transaction::OnTransactionFinish(bool success) const {
    // Recorded before the listener is called, so a listener that asks what is still available
    // finds this use counted. A failed ad or payment uses nothing up.
    if (success) CoolDownHandler::UseItem(useLimit_);
    onTransactionFinish_(success);
}

void BasicTransaction::OnCreated() {
    view_.buyButton->onClick.Subscribe(this, &BasicTransaction::OnBuyButton);
    view_.watchAdButton->onClick.Subscribe(this, &BasicTransaction::OnBuyButton);
    DisableTransactions();
}

void BasicTransaction::SetupTransactions(const std::vector<TransactionModel>& models) {
    transactions_.clear();
    for (const TransactionModel& model : models) transactions_.emplace_back().Setup(model);
}

bool BasicTransaction::TransactionAvailable() const {
    return std::ranges::any_of(transactions_, &Transaction::isUsable);
}

void BasicTransaction::EnableTransactions(Callback<bool> listener) {
    // The list order is the preference. With free, ad and wallet entries and the free one used up,
    // the ad is offered, provided that it is usable.
    const auto next = std::ranges::find_if(transactions_, &Transaction::isUsable);
    if (next == transactions_.end()) return listener(false);
    // The listener has to be in place before a free entry is processed below, as that can finish
    // within this call.
    next->ListenTransaction(std::move(listener));
    currentTransaction_ = *next;
    SetupUI(*next);
    if (next->transactionMethod() == Transaction::Type::FREE) ProcessCurrentTransaction();
}

// A free entry shows neither button, for it needs no click.
void BasicTransaction::SetupUI(const Transaction& transaction) const {
    view_.watchAdButton->GetNode().SetActive(transaction.transactionMethod() == Transaction::Type::WATCH_AD);
    view_.buyButton->GetNode().SetActive(transaction.transactionMethod() == Transaction::Type::WALLET);
    view_.coinText->SetText(transaction.costInfo().coins);
}

void BasicTransaction::DisableTransactions() {
    currentTransaction_ = nullptr;
    view_.buyButton->GetNode().SetActive(false);
    view_.watchAdButton->GetNode().SetActive(false);
}

void BasicTransaction::OnBuyButton() {
    OndrixUtils::PlayDefaultButtonClickSound();
    ProcessCurrentTransaction();
}

void BasicTransaction::ProcessCurrentTransaction() {
    // Kept here because DisableTransactions clears the member. Clearing it before the transaction
    // runs means that a second click finds nothing to process, and that a listener may call
    // EnableTransactions again without having its new offer wiped afterwards.
    const Ref<Transaction> transaction = currentTransaction_;
    DisableTransactions();
    if (transaction) transaction->ProcessTransaction();
}

}  // namespace torvik
