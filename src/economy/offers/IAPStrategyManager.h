// Chooses the lobby's offer: the starter pack, else the day's limited pack, else none. The pack's panel opens
// by itself on the first visit since the game started; later there is only its button.
#pragma once

#include <optional>
#include <string>

#include "economy/config/IAPConfigModel.h"
#include "engine/scene/Component.h"

namespace torvik {
namespace Economy::Purchasing {

class IAPLimitedPack;
class IAPPack;
class IAPStarterPack;
struct IAPStrategyProgress;

class IAPStrategyManager final : public Component {
public:
    enum class PackType { StarterPack, DailyLimitedPack };

    IAPStrategyManager(Ref<IAPStarterPack> starterPackSKU, Ref<IAPLimitedPack> limitedPackView)
        : starterPackSKU_(std::move(starterPackSKU)), limitedPackView_(std::move(limitedPackView)) {}

    void Trigger() { choice_ = Run(Choose()); }
    // While it chooses, and while a panel that opened by itself is open.
    bool isBusy() const { return choice_.IsRunning() || holdsScreen_; }
    // Closes its panel, and leaves its button.
    void OnStarterPackTimeUp() const;

private:
    Task<> Choose();
    bool CheckStarterPackAvailable(IAPStrategyProgress progress);
    bool ShowTimedStarterPack(IAPStrategyProgress progress);
    bool ShowStarterPack(bool withOffer, std::optional<UtcTime> expiry);
    void CheckDailyLimitedPacks(const IAPStrategyProgress& progress);
    void ProcessLimitedPack(IAPConfig::DailyLimitedPackModel pack, UtcTime expiry);
    void Offer(IAPPack& pack, PackType type);
    void OnPackPurchased(bool success) const;
    // The panel of a pack that was bought closes with the claim.
    void OnPackClosed() { holdsScreen_ = false; }
    void OnStarterPackExpire();
    void OnDailyLimitedPackExpire();

    Ref<IAPStarterPack> starterPackSKU_;
    Ref<IAPLimitedPack> limitedPackView_;
    PackType currentPackType_ = PackType::StarterPack;
    std::string currentPackId_;
    Routine choice_;
    bool holdsScreen_ = false;
};

}  // namespace Economy::Purchasing

using Economy::Purchasing::IAPStrategyManager;

}  // namespace torvik
