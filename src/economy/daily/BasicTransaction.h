// Paying for another gift box: for nothing, with an ad or with coins, each of them once a calendar day.
#pragma once

#include <optional>

#include "core/time/CoolDownModel.h"
#include "economy/config/ServerEconomyModel.h"
#include "engine/input/Button.h"
#include "ui/widgets/GameText.h"

namespace torvik {

using Economy::Server::TransactionModel;

class Transaction {
public:
    using Type = Economy::Server::TransactionType;

    explicit Transaction(const TransactionModel& model)
        : type_(model.type), economy_(model.cost), useLimit_{.key = model.id, .days = 1, .midnightReset = true} {}

    Type transactionMethod() const { return type_; }
    const BaseEconomyModel& costInfo() const { return economy_; }
    bool isUsable() const;

    // Takes the payment, uses the day's turn if it went through, and answers whether it did.
    void ProcessTransaction(Object& owner, Callback<bool> onTransactionFinish) const;

private:
    Type type_;
    BaseEconomyModel economy_;
    CoolDownModel useLimit_;
};

class ITransactionHelper : public Component {
public:
    virtual void SetupTransactions(const std::vector<TransactionModel>& models) = 0;
    virtual bool TransactionAvailable() const = 0;
    // Offers the next one. The listener hears whether a box was paid for; a free one is, at once.
    virtual void EnableTransactions(Callback<bool> listener) = 0;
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

private:
    void OnCreated() override;
    void SetupUI(const Transaction& transaction) const;
    void HideButtons() const;
    void OnBuyButton();

    View view_;
    std::vector<Transaction> transactions_;
    std::optional<Transaction> currentTransaction_;
    Callback<bool> onTransactionFinish_;
};

}  // namespace torvik
