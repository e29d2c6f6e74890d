// One thing the player owns a number of. A change is either committed at once or held back as pending until
// the player claims it. Views and prices go by the committed value; the total is what is saved and sent.
#pragma once

#include <string_view>

#include "economy/EconomyFwd.h"

namespace torvik::Economy {

class Counter {
public:
    virtual ~Counter() = default;

    int value() const { return value_; }
    int total() const;

    // A change with `updateView` also commits whatever was pending.
    void Add(int toAdd, bool updateView, bool playAnim) { Change(toAdd, updateView, playAnim, News::Yes); }
    void SetTo(int toValue, bool updateView, bool playAnim) { Set(toValue, updateView, playAnim, News::Yes); }
    // Commits what is pending, animated.
    void UpdateInView();
    // Takes a total that was saved, seeded or kept by the account, and so is no news to the account.
    void Restore(int toValue) { Set(toValue, true, false, News::No); }
    // Restores the first of the two that is not -1.
    void RestoreOrSeed(int saved, int seed) { Restore(saved == -1 ? seed : saved); }
    // Restores the account's total, if it has one and it differs.
    void Adopt(int onAccount);

protected:
    virtual std::string_view GetId() const = 0;
    virtual void FireToUpdateView(int toValue, int fromValue, bool playAnim) const = 0;
    virtual void SaveToProgress() const = 0;
    // What differs between the wallet and the booster stock.
    virtual void Trace(std::string_view message) const = 0;
    virtual void TraceSet(std::string_view message) const { Trace(message); }
    virtual void OnSaved() const = 0;

private:
    enum class News { Yes, No };

    void Change(int toAdd, bool updateView, bool playAnim, News news);
    void Set(int toValue, bool updateView, bool playAnim, News news);

    int value_ = 0;
    int pending_ = 0;
};

class EconomyModelFactory : public Counter {
    void Trace(std::string_view message) const override;
    void TraceSet(std::string_view message) const override;
    void OnSaved() const override;
};

class CoinsModel final : public EconomyModelFactory {
    std::string_view GetId() const override { return "Coins"; }
    void FireToUpdateView(int toValue, int fromValue, bool playAnim) const override;
    void SaveToProgress() const override;
};

class TrophyModel final : public EconomyModelFactory {
    std::string_view GetId() const override { return "Trophy"; }
    void FireToUpdateView(int toValue, int fromValue, bool playAnim) const override;
    void SaveToProgress() const override;
};

namespace Inventory {

class InventoryModelFactory : public Counter {
    void Trace(std::string_view message) const override;
    void OnSaved() const override;
};

class HintCountModel final : public InventoryModelFactory {
    std::string_view GetId() const override { return "HintCount"; }
    void FireToUpdateView(int toValue, int fromValue, bool playAnim) const override;
    void SaveToProgress() const override;
};

class RetryCountModel final : public InventoryModelFactory {
    std::string_view GetId() const override { return "RetryCount"; }
    void FireToUpdateView(int toValue, int fromValue, bool playAnim) const override;
    void SaveToProgress() const override;
};

class ExtraTimeCountModel final : public InventoryModelFactory {
    std::string_view GetId() const override { return "ExtraTimeCount"; }
    void FireToUpdateView(int toValue, int fromValue, bool playAnim) const override;
    void SaveToProgress() const override;
};

}  // namespace Inventory
}  // namespace torvik::Economy
