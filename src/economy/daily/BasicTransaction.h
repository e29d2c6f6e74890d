// Paying for another gift box: for nothing, with an ad or with coins, each of them once a calendar day.
#pragma once

#include <deque>
#include <vector>

#include "core/time/CoolDownModel.h"
#include "economy/config/ServerEconomyModel.h"
#include "engine/input/Button.h"
#include "ui/widgets/GameText.h"

namespace torvik {

using Economy::Server::TransactionModel;

class Transaction final : public Object {
public:
    using Type = Economy::Server::TransactionType;

    void Setup(const TransactionModel& model);

    Type transactionMethod() const { return type_; }
    const BaseEconomyModel& costInfo() const { return economy_; }
    // Today's turn has not been used.
    bool CheckTransactionAvailable() const;
    bool isUsable() const { return CheckTransactionAvailable(); }

    void ListenTransaction(Callback<bool> onTransactionFinish) {
        onTransactionFinish_ = std::move(onTransactionFinish);
    }
    // Takes the payment, uses the day's turn if it went through, and tells the listener whether it did.
    void ProcessTransaction();

private:
    void UseFree() const { OnTransactionFinish(true); }
    void WatchAd();
    void UseWallet() const;
    void OnTransactionFinish(bool success) const;

    Type type_ = Type::FREE;
    BaseEconomyModel economy_;
    CoolDownModel useLimit_;
    Callback<bool> onTransactionFinish_;
};

class ITransactionHelper : public Component {
public:
    virtual void SetupTransactions(const std::vector<TransactionModel>& models) = 0;
    virtual bool TransactionAvailable() const = 0;
    // Offers the next one. The listener hears whether a box was paid for; a free one is, at once.
    virtual void EnableTransactions(Callback<bool> listener) = 0;
    // Takes the offer back.
    virtual void DisableTransactions() = 0;
};

// Offers the first in the file's order that is still usable today.
class BasicTransaction final : public ITransactionHelper {
public:
    struct View {
        Ref<Button> buyButton;
        Ref<GameText> coinText;
        Ref<Button> watchAdButton;
    };
    explicit BasicTransaction(View view) : view_(std::move(view)) {}

    void SetupTransactions(const std::vector<TransactionModel>& models) override;
    bool TransactionAvailable() const override;
    void EnableTransactions(Callback<bool> listener) override;
    void DisableTransactions() override;

private:
    void OnCreated() override;
    void SetupUI(const Transaction& transaction) const;
    void ProcessCurrentTransaction();
    void OnBuyButton();

    View view_;
    std::deque<Transaction> transactions_;
    Ref<Transaction> currentTransaction_;
};

}  // namespace torvik
