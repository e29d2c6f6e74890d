/*
 * Puts all lasting services under one kept node, and does so only once. BuildInitScene draws the
 * backdrop on every load, but returns early if the kept node already exists. Otherwise it adds the
 * groups one after another: basic services, analytics, device, overlays, the start-up chain, game
 * services and finally the journey. Within a group, AddServices creates the types in the order in
 * which they are written.
 */
#include "scenes/init/InitScene.h"

#include "core/AppManager.h"
#include "core/EnvManager.h"
#include "core/MainThreadDispatcher.h"
#include "core/MonoUtils.h"
#include "core/SingletonSceneObject.h"
#include "core/analytics/AWSEventsManager.h"
#include "core/config/FirebaseManager.h"
#include "core/config/S3Manager.h"
#include "core/device/AppReviewManager.h"
#include "core/device/DeepLinkService.h"
#include "core/device/HapticsManager.h"
#include "core/device/NotificationManager.h"
#include "core/device/VersionChecker.h"
#include "core/time/DateTimeProvider.h"
#include "economy/config/IAPConfigManager.h"
#include "economy/config/ServerEconomyManager.h"
#include "lobby/progression/ProgressionSystem.h"
#include "match/config/BoosterConfigManager.h"
#include "match/journey/PlayerJourneyManager.h"
#include "online/OnlineServices.h"
#include "online/history/BattlesHistoryManager.h"
#include "scenes/battle/Bots.h"
#include "scenes/devtools/DeveloperPanels.h"
#include "scenes/economy/CounterBar.h"
#include "scenes/init/Connectivity.h"
#include "scenes/init/Splash.h"
#include "scenes/overlays/Overlays.h"
#include "scenes/overlays/SceneFade.h"
#include "scenes/store/StoreScene.h"

namespace torvik::scenes {
namespace {

// Both the check and the claim in BuildInitScene use this key. If they differed, a second load
// would build every service again.
constexpr const char* kServices = "Services";

// Each on a node of its own.
template <class... Service>
void AddServices(Node& kept) {
    (kept.AddChild().Add<Service>(), ...);
}

void AddDeviceServices(Node& kept) {
    AddServices<HapticsManager, DeepLinkService, VersionChecker, NotificationManager>(kept);
    Node& review = kept.AddChild("Review");
    // The inner Add is an argument, so it is finished before AppReviewManager is created and can
    // be handed the result. Both end up on the same node.
    review.Add<AppReviewManager>(review.Add<GoogleIAReviewManager>());
}

// They hear an event in this order. The boosters come before the economy, whose readiness leads straight on
// to the sign-in: a bad booster file must stop the chain first.
void AddStartUpChain(Node& kept) {
    AddServices<FirebaseManager, S3Manager, BoosterConfigManager, ServerEconomyManager, IAPConfigManager>(
        kept);
    AddOnlineServices(kept);
}

// What every scene has without building it.
void AddOverlays(Node& kept) {
    AddSceneFade(kept);
    AddCounterBar(kept);
    AddPopupLayer(kept);
    AddToasts(kept);
    AddFlyEffects(kept);
    AddConnectivityWatchdog(kept);
    AddDeveloperPanels(kept);
}

// These wait for ALL_PREREQUISITES_READY.
void AddGameServices(Node& kept) {
    AddServices<ProgressionSystem, BattlesHistoryManager>(kept);
    AddBots(kept);
    AddStoreServices(kept);
}

void AddJourney(Node& kept) {
    // The splash and the sounds holder come first because the journey's view refers to both.
    const SplashParts splash = AddSplash(kept);
    Node& sounds = AddSoundsHolder(kept);
    kept.AddChild("Journey").Add<PlayerJourneyManager>(PlayerJourneyManager::View{
        .goSounds = sounds, .goSplashParent = splash.node, .logoImage = splash.logo});
}

}  // namespace

void BuildInitScene(Node& root) {
    AddEditionBackdrop(root);
    // The backdrop belongs to the scene's root and is needed on each load, so it is added before
    // this return.
    if (SingletonSceneObject::IsTaken(kServices)) return;

    Node& kept = root.AddChild(kServices).Fill();
    kept.Add<SingletonSceneObject>(kServices);
    // EnvManager is in the first group, ahead of the overlays, whose status light asks for the
    // environment while it is being built.
    AddServices<EnvManager, AppManager, MainThreadDispatcher, MonoUtils, DateTimeProvider>(kept);
    AddServices<AmplitudeManager, FbManager, AWSEventsManager>(kept);
    AddDeviceServices(kept);
    AddOverlays(kept);
    AddStartUpChain(kept);
    AddGameServices(kept);
    AddJourney(kept);
}

}  // namespace torvik::scenes
