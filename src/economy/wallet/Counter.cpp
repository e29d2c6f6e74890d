/*
 * Keeps a count as a committed value and a pending amount, and takes additions and settings
 * through one path: alter the two, save the total, push it, then tell the views if the change is
 * committed. Setting a target becomes adding a difference, and restoring ends there too, but
 * without being noted as news. Committing what is pending leaves the total as it was, so it only
 * tells the views. The derived classes supply where a total is saved, what is pushed and which
 * event is raised.
 */
#include "economy/wallet/Counter.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/saving/ProgressSaver.h"
#include "economy/wallet/WalletSync.h"
#include "support/Log.h"

namespace torvik::Economy {
namespace {

// The leading 0LL makes the sum a long long, so INT_MAX plus 1 stays at INT_MAX instead of
// overflowing.
int SaturatedSum(int a, int b) {
    return static_cast<int>(std::clamp<long long>(0LL + a + b, INT_MIN, INT_MAX));
}

}  // namespace

// Only the result is floored: 5 with -8 pending reads as 0, while pending_ stays -8.
int Counter::total() const {
    return std::max(0, SaturatedSum(value_, pending_));
}

void Counter::Change(int toAdd, bool updateView, bool playAnim, News news) {
    const int fromValue = total();
    if (updateView) {
        // Starts from the total, so 10 with 5 pending and -3 added commits 12, and the pending 5
        // must then be cleared or it would count twice.
        value_ = std::max(0, SaturatedSum(fromValue, toAdd));
        pending_ = 0;
    } else {
        pending_ = SaturatedSum(pending_, toAdd);
    }
    Trace(fmt::format("Add {} :: from {} -> {} :: pending = {} :: updateView = {}", GetId(), fromValue,
                      value_, pending_, Logger::NameOf(updateView)));
    SaveToProgress();
    // Noted before OnSaved, so that the push finds the change already marked.
    if (news == News::Yes) WalletSync::NoteChange();
    OnSaved();
    if (updateView) FireToUpdateView(total(), fromValue, playAnim);
}

void Counter::Set(int toValue, bool updateView, bool playAnim, News news) {
    const int target = std::max(0, toValue);
    // Cleared first, so that the difference to value_ lands on the target. From 10 with 5 pending,
    // setting 12 adds 2; held back, that leaves 10 committed and 2 pending.
    pending_ = 0;
    TraceSet(fmt::format("Set {} :: to {}", GetId(), target));
    Change(target - value_, updateView, playAnim, news);
}

// An equal total is left alone, because restoring it would commit a pending amount before it is
// claimed.
void Counter::Adopt(int onAccount) {
    if (onAccount != -1 && onAccount != total()) Restore(onAccount);
}

void Counter::UpdateInView() {
    if (pending_ == 0) return;
    // total() is read before pending_ is cleared, or the pending amount would be lost.
    const int fromValue = std::exchange(value_, total());
    pending_ = 0;
    Trace(fmt::format("UpdateInView {} :: from {} -> {}", GetId(), fromValue, value_));
    FireToUpdateView(value_, fromValue, true);
}

void EconomyModelFactory::Trace(std::string_view message) const {
    Logger::PrintFlowLog(fmt::format("EconomyManager :: {}", message), Logger::EconomyColor);
}

void EconomyModelFactory::TraceSet(std::string_view message) const {
    Log::Info(fmt::format("EconomyManager :: {}", message));
}

void EconomyModelFactory::OnSaved() const {
    WalletSync::PushWallet();
}

void CoinsModel::FireToUpdateView(int toValue, int fromValue, bool playAnim) const {
    EventsModel::UPDATE_HUD_COINS.Raise(toValue, fromValue, playAnim);
}

void CoinsModel::SaveToProgress() const {
    DI::di().progressSaver->SetCoins(total());
}

void TrophyModel::FireToUpdateView(int toValue, int fromValue, bool playAnim) const {
    EventsModel::UPDATE_HUD_TROPHY.Raise(toValue, fromValue, playAnim);
}

void TrophyModel::SaveToProgress() const {
    DI::di().progressSaver->SetTrophy(total());
}

namespace Inventory {

void InventoryModelFactory::Trace(std::string_view message) const {
    Logger::PrintFlowLog(fmt::format("InventoryManager :: {}", message), Logger::InventoryColor);
}

void InventoryModelFactory::OnSaved() const {
    WalletSync::PushStock();
    EventsModel::INVENTORY_CHANGED.Raise();
}

void HintCountModel::FireToUpdateView(int toValue, int fromValue, bool playAnim) const {
    EventsModel::UPDATE_INVENTORY_HINT_VIEW.Raise(toValue, fromValue, playAnim);
}

void HintCountModel::SaveToProgress() const {
    DI::di().progressSaver->SetHintCount(total());
}

void RetryCountModel::FireToUpdateView(int toValue, int fromValue, bool playAnim) const {
    EventsModel::UPDATE_INVENTORY_RETRY_VIEW.Raise(toValue, fromValue, playAnim);
}

void RetryCountModel::SaveToProgress() const {
    DI::di().progressSaver->SetRetryCount(total());
}

void ExtraTimeCountModel::FireToUpdateView(int toValue, int fromValue, bool playAnim) const {
    EventsModel::UPDATE_INVENTORY_EXTRA_TIME_VIEW.Raise(toValue, fromValue, playAnim);
}

void ExtraTimeCountModel::SaveToProgress() const {
    DI::di().progressSaver->SetExtraTimeCount(total());
}

}  // namespace Inventory
}  // namespace torvik::Economy
