/*
 * Keeps the offer record as one JSON text in the system save, and matches payments to packs. The
 * two Note methods load the whole record, alter one field and save it again, so the other fields
 * survive. RedeemPack searches the config for the pack behind a product, starter packs first, and
 * returns its reward; adding that to the wallet is left to the caller.
 */
#include "economy/offers/IAPStrategyProgress.h"

#include "core/DI.h"
#include "core/Logger.h"
#include "core/saving/JsonConverter.h"
#include "core/saving/SaverKeysConstants.h"
#include "core/saving/SystemProgressSaver.h"
#include "core/time/DateTimeUtils.h"
#include "core/util/GeneralExtensions.h"
#include "economy/EconomyManager.h"
#include "economy/config/IAPConfigManager.h"
#include "support/Log.h"

namespace torvik::Economy::Purchasing {
namespace {

// A product comes back week after week: this is its last pack to appear by then.
const IAPConfig::DailyLimitedPackModel* DailyPackSoldAs(const IAPConfigModel& config,
                                                        const std::string& productId, UtcTime paidAt) {
    const IAPConfig::DailyLimitedPackModel* best = nullptr;
    std::optional<UtcTime> bestDate;
    for (const auto& [key, pack] : config.dailyLimitedPacks) {
        if (pack.prod_id != productId) continue;
        // The product's first pack serves as a fallback when none had appeared by the time of
        // payment, so a known product still finds a pack.
        if (!best) best = &pack;
        // With packs appearing on 3, 10 and 17 May and a payment on 12 May, the one of 10 May
        // wins. An empty bestDate compares below any date, so the first pack in time passes.
        if (const UtcTime date = DateTimeUtils::ParseDate(pack.appearDate);
            date <= paidAt && date > bestDate) {
            best = &pack;
            bestDate = date;
        }
    }
    return best;
}

}  // namespace

TORVIK_JSON_FIELDS(IAPStrategyProgress, starterPackPurchased, offerStarterPackViewedTime,
                   offerStarterPackViewed, purchasedLimitedPacks);

IAPStrategyProgress IAPStrategyProgress::Load() {
    const std::string text = SystemProgressSaver::LoadData(SaverKeysConstants::iapStrategyProgress);
    Log::Info("IAPStrategyManager :: Loaded progress :: " + text);
    try {
        // Text without data skips the parsing and gives a fresh record with no error logged.
        if (GeneralExtensions::ContainsData(text)) return JsonConverter::FromJson<IAPStrategyProgress>(text);
    } catch (const Json::exception&) {
        Logger::PrintError("IAPStrategyManager :: The saved progress is damaged");
    }
    return {};
}

void IAPStrategyProgress::Save() const {
    const std::string text = JsonConverter::ToJson(*this);
    Log::Info("IAPStrategyManager :: Saving progress :: " + text);
    SystemProgressSaver::SaveData(SaverKeysConstants::iapStrategyProgress, text);
}

void IAPStrategyProgress::NoteStarterPackPurchased() {
    IAPStrategyProgress progress = Load();
    progress.starterPackPurchased = true;
    progress.Save();
}

void IAPStrategyProgress::NoteLimitedPackPurchased(const std::string& packId) {
    IAPStrategyProgress progress = Load();
    // Ids are not checked for repeats; the strategy manager only asks whether one is present.
    progress.purchasedLimitedPacks.push_back(packId);
    progress.Save();
}

std::optional<BaseCombinedEconomyModel> RedeemPack(const std::string& productId, UtcTime paidAt) {
    const EconomyManager& wallet = *DI::di().economyManager;
    const IAPConfigModel& config = DI::di().iapConfigManager->configModel();
    for (const auto& [key, pack] : config.starterPack) {
        if (pack.prod_id != productId) continue;
        // Looked up before the note, so a lookup that throws leaves the pack unmarked.
        const BaseCombinedEconomyModel reward = wallet.GetCommonReward(pack.rewardID);
        IAPStrategyProgress::NoteStarterPackPurchased();
        return reward;
    }
    const auto* pack = DailyPackSoldAs(config, productId, paidAt);
    if (!pack) return std::nullopt;
    const BaseCombinedEconomyModel reward = wallet.GetDailyLimitedPackReward(pack->rewardID);
    IAPStrategyProgress::NoteLimitedPackPurchased(pack->packId);
    return reward;
}

}  // namespace torvik::Economy::Purchasing
