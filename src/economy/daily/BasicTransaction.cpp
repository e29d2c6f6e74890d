#include "economy/daily/BasicTransaction.h"

#include <algorithm>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/time/CoolDownHandler.h"
#include "economy/EconomyManager.h"
#include "economy/ads/AdData.h"
#include "ui/sound/Sounds.h"

namespace torvik {
namespace {

bool UseWallet(int price) {
    if (!DI::di().IsPrerequisitesReady()) return false;
    if (DI::di().economyManager->UseWallet(price, true, true)) return true;
    EventsModel::SHOW_BOTTOM_TOASTER.Raise("Not enough coins");
    return false;
}

}  // namespace

bool Transaction::isUsable() const { return CoolDownHandler::CheckCoolDownEnd(useLimit_); }

void Transaction::ProcessTransaction(Object& owner, Callback<bool> onTransactionFinish) const {
    const Callback<bool> finish{&owner, [limit = useLimit_, onTransactionFinish](bool success) {
                                    if (success) CoolDownHandler::UseItem(limit);
                                    onTransactionFinish(success);
                                }};
    if (!isUsable()) return finish(false);
    switch (type_) {
        case Type::FREE: return finish(true);
        case Type::WATCH_AD: return EventsModel::SHOW_AD.Raise({.adId = "lobbyAd", .adPlacement = "lobbyAd"}, finish);
        case Type::WALLET: return finish(UseWallet(economy_.coins));
    }
}

void BasicTransaction::OnCreated() {
    view_.buyButton->onClick.Subscribe(this, &BasicTransaction::OnBuyButton);
    view_.watchAdButton->onClick.Subscribe(this, &BasicTransaction::OnBuyButton);
    HideButtons();
}

void BasicTransaction::SetupTransactions(const std::vector<TransactionModel>& models) {
    transactions_ = std::vector<Transaction>(models.begin(), models.end());
}

bool BasicTransaction::TransactionAvailable() const { return std::ranges::any_of(transactions_, &Transaction::isUsable); }

void BasicTransaction::EnableTransactions(Callback<bool> listener) {
    const auto next = std::ranges::find_if(transactions_, &Transaction::isUsable);
    if (next == transactions_.end()) return listener(false);
    onTransactionFinish_ = std::move(listener);
    currentTransaction_ = *next;
    SetupUI(*next);
    if (next->transactionMethod() == Transaction::Type::FREE) next->ProcessTransaction(*this, onTransactionFinish_);
}

void BasicTransaction::SetupUI(const Transaction& transaction) const {
    view_.watchAdButton->GetNode().SetActive(transaction.transactionMethod() == Transaction::Type::WATCH_AD);
    view_.buyButton->GetNode().SetActive(transaction.transactionMethod() == Transaction::Type::WALLET);
    view_.coinText->SetText(transaction.costInfo().coins);
}

void BasicTransaction::HideButtons() const {
    view_.buyButton->GetNode().SetActive(false);
    view_.watchAdButton->GetNode().SetActive(false);
}

void BasicTransaction::OnBuyButton() {
    OndrixUtils::PlayDefaultButtonClickSound();
    HideButtons();
    if (const auto transaction = std::exchange(currentTransaction_, {})) transaction->ProcessTransaction(*this, onTransactionFinish_);
}

}  // namespace torvik
