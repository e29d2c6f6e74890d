/*
 * Starts the platform's store once the prerequisites are ready, and gives each registered module
 * its price, texts and rewards. A module may come before or after the store is up: the early ones
 * wait in modules_ until OnInitialized, the late ones are configured on the spot. Both ways lead
 * through ConfigureModule, which builds a model with GenerateModel and then connects the module's
 * purchase requests to this manager. On ON_BIG_MS_CHANGE the models are built afresh and handed to
 * UpdateRewards, without connecting anything again.
 */
#include "economy/store/IAPManager.h"

#include <fmt/format.h>

#include <array>

#include "core/Constants.h"
#include "core/EventsModel.h"
#include "core/util/GeneralExtensions.h"
#include "economy/EconomyManager.h"
#include "economy/config/IfConfigured.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "support/Log.h"

namespace torvik::Economy::Purchasing {

std::string_view NameOf(StoreFailure reason) {
    constexpr std::array kNames{"StoreUnavailable", "ProductUnavailable", "Cancelled", "Declined"};
    // The enum's value is the index, so the names must stay in the order of StoreFailure. A value
    // past the fourth name makes at() throw.
    return kNames.at(static_cast<std::size_t>(reason));
}

void IAPManager::OpenIAPStore(StoreShelf shelf) {
    StoreShelves::OpenAt(shelf);
    Scenes::LoadAdditive(SceneNameConstants::store);
}

const StoreProduct* IAPManager::GetIAPProductDetails(std::string_view productId) {
    return Platform::Current().purchases->FindProduct(productId);
}

void IAPManager::OnCreated() {
    // IAPModule::OnStarted reaches the manager through GetInstance, so it has to be registered
    // here before any card starts.
    DI::di().Register(Ref<IAPManager>(this));
    DI::di().WhenPrerequisitesReady({this, &IAPManager::OnServerReady});
}

void IAPManager::OnServerReady() {
    InitializePurchasing();
    EventsModel::ON_BIG_MS_CHANGE.Resubscribe(this, &IAPManager::OnBMUpdated);
}

void IAPManager::InitializePurchasing() {
    Platform::Current().purchases->Start(DI::di().economyManager->GetIAPProductIDs(),
                                         {.onInitialized = {this, &IAPManager::OnInitialized},
                                          .onInitializeFailed = {this, &IAPManager::OnInitializeFailed},
                                          .onPurchase = {this, &IAPManager::ProcessPurchase},
                                          .onPurchaseFailed = {this, &IAPManager::OnPurchaseFailed}});
}

void IAPManager::OnInitialized() {
    // Ready is set first, so that a module which registers while the others are being configured
    // is configured at once and does not wait for a start that has passed.
    state_ = State::Ready;
    ConfigureModules();
}

void IAPManager::ConfigureModules() {
    for (const auto& item : LivingModules()) ConfigureModule(*item);
}

void IAPManager::OnInitializeFailed(StoreFailure reason, const std::string& message) {
    state_ = State::Failed;
    const std::string details = message.empty() ? "" : fmt::format("message = {} :: ", message);
    Log::Warning(fmt::format("Error :: IAPManager: OnInitializeFailed :: {}{}", details, NameOf(reason)));
}

bool IAPManager::RegisterIAPModule(IIAPModule& item) {
    Log::Info("IAPManager :: RegisterIAPModule :: " + item.iapId());
    if (std::ranges::count(LivingModules(), Ref<IIAPModule>(item)) > 0) return false;
    // Once the store is ready, a module that cannot be configured is not kept. Before that it is
    // kept unconfigured, and the false returned below means "not yet".
    if (IsInitialized() && !ConfigureModule(item)) return false;
    modules_.emplace_back(item);
    return IsInitialized();
}

bool IAPManager::ConfigureModule(IIAPModule& item) {
    return IfConfigured("IAPManager :: " + item.iapId(), [&] {
        item.Configure(GenerateModel(item));
        item.AddListener({this, item.dontProcessReward() ? &IAPManager::OnModuleJustPurchaseRequest
                                                         : &IAPManager::OnModuleRequest});
    });
}

IAPProductModel IAPManager::GenerateModel(const IIAPModule& item) {
    IAPProductModel model{.productID = item.prodId()};
    // A card's product and rewards are looked up by its item id. A pack names its product itself,
    // and its rewards stay empty here because it grants them on its own.
    if (!item.dontProcessReward())
        std::tie(model.productID, model.rewards) = DI::di().economyManager->GetIAPModel(item.iapId());

    const StoreProduct* product = GetIAPProductDetails(model.productID);
    if (!product) throw BrokenConfiguration(fmt::format("The store does not sell \"{}\"", model.productID));
    model.price = product->price;
    // Stores append the game's name in brackets.
    model.title = GeneralExtensions::RemoveSection(product->title, '(');
    model.description = GeneralExtensions::RemoveSection(product->description, '(');
    model.localizedPriceString = product->priceText;
    model.currencySymbol = product->currencyCode;
    return model;
}

void IAPManager::OnBMUpdated(const std::string& arenaKey) {
    // The event may come while the store is still starting. Nothing is lost by leaving, since
    // OnInitialized builds each model from the data current by then.
    if (!IsInitialized()) return;
    const auto items = LivingModules();
    if (items.empty())
        Log::Info("IAPManager :: OnBMUpdated " + arenaKey + " :: modules is EMPTY. Cannot update values.");
    for (const auto& item : items) {
        IfConfigured("ERROR :: IAPModule :: UpdateRewards :: " + item->iapId(),
                     [&] { item->UpdateRewards(GenerateModel(*item)); });
    }
}

std::vector<Ref<IIAPModule>> IAPManager::LivingModules() {
    std::erase_if(modules_, [](const Ref<IIAPModule>& item) { return !item; });
    // Returned as a copy, so a caller can loop over it while a callback registers another module
    // and changes modules_.
    return modules_;
}

Ref<IIAPModule> IAPManager::FindModule(const std::string& iapId) {
    Ref<IIAPModule> last;
    for (const auto& item : LivingModules()) {
        if (item->iapId() == iapId) last = item;
    }
    return last;
}

}  // namespace torvik::Economy::Purchasing
