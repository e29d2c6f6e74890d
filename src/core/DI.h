// The service locator: how any component reaches the long-lived services and the main components of the
// current scene. It also decides when start-up is over. An entry whose component is gone reads as absent.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"

namespace torvik {

class AccountLink;
class AdCooldownManager;
class AnalyticsProgressSaver;
class AppManager;
class AppReviewManager;
class BadgeSystem;
class BattleJourney;
class BattlesHistoryManager;
class BoosterConfigManager;
class CurrentBattle;
class DateTimeProvider;
class DeepLinkService;
class EnvManager;
class ExtraUtils;
class FeatureSwitchManager;
class FirebaseManager;
class HapticsManager;
class IDateTimeProvider;
class LadderPlace;
class MainThreadDispatcher;
class MonoUtils;
class PlayerJourneyManager;
class ProgressSaver;
class ProgressionSystem;
class S3Manager;
class StartUpJourney;
class ToasterController;
class TorvikMatchManager;
class VFXManager;

namespace AI {
class OppBehaviour;
}
namespace Economy {
class EconomyManager;
}
namespace Economy::IAPConfig {
class IAPConfigManager;
}
namespace Economy::Inventory {
class InventoryManager;
}
namespace Economy::Purchasing {
class IAPManager;
}
namespace Economy::Server {
class ServerEconomyManager;
}
namespace Expertise {
class ExpertiseSelectManager;
}
namespace GameNakama {
class NakamaClient;
}
namespace Hud {
class HudManager;
}
namespace ProfileUtils {
class DpOptionManager;
}
namespace PVP {
class PVPGameManager;
}
using AI::OppBehaviour;
using Economy::EconomyManager;
using Economy::IAPConfig::IAPConfigManager;
using Economy::Inventory::InventoryManager;
using Economy::Purchasing::IAPManager;
using Economy::Server::ServerEconomyManager;
using Expertise::ExpertiseSelectManager;
using GameNakama::NakamaClient;
using Hud::HudManager;
using ProfileUtils::DpOptionManager;
using PVP::PVPGameManager;

class DI final : public Object {
public:
    // One prerequisite of start-up as the check finds it: absent, or whether it is ready.
    struct Prerequisite {
        std::string_view name;
        std::optional<bool> isReady;
    };
    // The services' classes stand on higher floors, so the composition root says how they are made and how
    // ready each prerequisite is, in the order of the check's log line.
    struct Composition {
        void (*makeServices)(DI& di) = nullptr;
        std::vector<Prerequisite> (*readPrerequisites)(const DI& di) = nullptr;
    };

    // For the current Engine, before its first use of the services.
    static void Compose(Composition composition);
    // The first use builds the services below.
    static DI& di();

    // True once configuration, strength choice, cloud files, wallet, stock and sign-in are all in place.
    bool IsPrerequisitesReady() const;
    // Runs `work` at once if start-up is over, and otherwise when it next ends.
    void WhenPrerequisitesReady(Action work);
    void OnAPrerequisiteReady();

    // Hands work to the main thread's next frame.
    void OnMainThread(Action action) const;

    // These also raise their *_INITIALIZED event.
    void SetEnvManager(Ref<EnvManager> entry);
    void SetFirebaseManager(Ref<FirebaseManager> entry);
    void SetS3Manager(Ref<S3Manager> entry);
    void SetPlayerJourneyManager(Ref<PlayerJourneyManager> entry);
    void SetBattleJourney(Ref<BattleJourney> entry) { battleJourney = std::move(entry); }
    void SetStartUpJourney(Ref<StartUpJourney> entry) { startUpJourney = std::move(entry); }
    void SetServerEconomyManager(Ref<ServerEconomyManager> entry);
    void SetBoosterConfigManager(Ref<BoosterConfigManager> entry);

    void SetAppManager(Ref<AppManager> entry) { appManager = std::move(entry); }
    void SetIapConfigManager(Ref<IAPConfigManager> entry) { iapConfigManager = std::move(entry); }
    void SetExpertiseSelectManager(Ref<ExpertiseSelectManager> entry) {
        expertiseSelectManager = std::move(entry);
    }
    void SetNakamaClient(Ref<NakamaClient> entry) { nakamaClient = std::move(entry); }
    void SetAccountLink(Ref<AccountLink> entry) { accountLink = std::move(entry); }
    void SetPvpGameManager(Ref<PVPGameManager> entry) { pvpGameManager = std::move(entry); }
    void SetCurrentBattle(Ref<CurrentBattle> entry) { currentBattle = std::move(entry); }
    void SetMonoUtils(Ref<MonoUtils> entry) { monoUtils = std::move(entry); }
    void SetExtraUtils(Ref<ExtraUtils> entry) { extraUtils = std::move(entry); }
    void SetDateTimeProvider(Ref<DateTimeProvider> entry) { dateTimeProvider = std::move(entry); }
    void SetHudManager(Ref<HudManager> entry) { hudManager = std::move(entry); }
    void Register(Ref<IAPManager> entry) { iapManager = std::move(entry); }
    void Register(Ref<ToasterController> entry) { toasterController = std::move(entry); }
    void SetOppBehaviour(Ref<OppBehaviour> entry) { oppBehaviour = std::move(entry); }
    void SetTorvikMatchManager(Ref<TorvikMatchManager> entry) { torvikMatchManager = std::move(entry); }
    void SetVFXManager(Ref<VFXManager> entry) { vFXManager = std::move(entry); }
    void SetBadgeSystem(Ref<BadgeSystem> entry) { badgeSystem = std::move(entry); }
    void SetProgressionSystem(Ref<ProgressionSystem> entry) { progressionSystem = std::move(entry); }
    void SetLadderPlace(Ref<LadderPlace> entry) { ladderPlace = std::move(entry); }
    void SetAppReviewManager(Ref<AppReviewManager> entry) { appReviewManager = std::move(entry); }
    void SetHistoryManager(Ref<BattlesHistoryManager> entry) { battlesHistoryManager = std::move(entry); }
    void SetHapticsManager(Ref<HapticsManager> entry) { hapticsManager = std::move(entry); }
    void SetDpOptionManager(Ref<DpOptionManager> entry) { dpOptionManager = std::move(entry); }
    void SetDeepLinkService(Ref<DeepLinkService> entry) { deepLinkService = std::move(entry); }

    // Built on the first use, in this order, for the life of the process.
    std::shared_ptr<ProgressSaver> progressSaver;
    std::shared_ptr<EconomyManager> economyManager;
    std::shared_ptr<AnalyticsProgressSaver> analyticsProgressSaver;
    std::shared_ptr<FeatureSwitchManager> featureSwitchManager;
    std::shared_ptr<AdCooldownManager> adCooldownManager;
    std::shared_ptr<IDateTimeProvider> dateTime;
    std::shared_ptr<InventoryManager> inventoryManager;

    // Components, which register themselves.
    Ref<EnvManager> envManager;
    Ref<AppManager> appManager;
    Ref<FirebaseManager> firebaseManager;
    Ref<S3Manager> s3Manager;
    Ref<PlayerJourneyManager> journeyManager;
    Ref<ServerEconomyManager> serverEconomyManager;
    Ref<BoosterConfigManager> boosterConfigManager;
    Ref<IAPConfigManager> iapConfigManager;
    Ref<ExpertiseSelectManager> expertiseSelectManager;
    Ref<NakamaClient> nakamaClient;
    Ref<PVPGameManager> pvpGameManager;
    Ref<MainThreadDispatcher> mainThreadDispatcher;
    Ref<MonoUtils> monoUtils;
    Ref<ExtraUtils> extraUtils;
    Ref<DateTimeProvider> dateTimeProvider;
    Ref<HudManager> hudManager;
    Ref<IAPManager> iapManager;
    Ref<ToasterController> toasterController;
    Ref<OppBehaviour> oppBehaviour;
    Ref<TorvikMatchManager> torvikMatchManager;
    Ref<VFXManager> vFXManager;
    Ref<BadgeSystem> badgeSystem;
    Ref<ProgressionSystem> progressionSystem;
    Ref<AppReviewManager> appReviewManager;
    Ref<BattlesHistoryManager> battlesHistoryManager;
    Ref<HapticsManager> hapticsManager;
    Ref<DpOptionManager> dpOptionManager;
    Ref<DeepLinkService> deepLinkService;
    // What a folder reaches above it: the online client as the economy and the analytics see it, the
    // progression system as the economy sees it, the journey as online play and core see it, and the battle
    // being played as the connectivity watchdog sees it.
    Ref<AccountLink> accountLink;
    Ref<LadderPlace> ladderPlace;
    Ref<BattleJourney> battleJourney;
    Ref<StartUpJourney> startUpJourney;
    Ref<CurrentBattle> currentBattle;

private:
    void BuildServices();

    bool isBuilt_ = false;
    // Stands still at 1970 until the scene's own provider replaces it.
    std::shared_ptr<DateTimeProvider> placeholderTime_;
};

}  // namespace torvik
