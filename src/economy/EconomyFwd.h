// The economy's types by name only, for headers, and under their short names for everyone.
#pragma once

namespace torvik {

namespace Economy {
// Names alone are enough for references and pointers. Holding one by value or reading a member
// needs the header that defines it.
struct BaseCombinedEconomyModel;
struct BaseEconomyModel;
struct BaseInventoryModel;
class EconomyManager;
}  // namespace Economy

namespace Economy::Inventory {
// A scoped enum without a stated underlying type uses int, so it can already be held by value
// here. Its enumerators need CostDetails.h, whose definition must keep int to match.
enum class InvType;
class InventoryManager;
}  // namespace Economy::Inventory

namespace Economy::InGamePurchase {
enum class PurchaseType;
// CostDetails.h defines this under a qualified name, which compiles only because it is declared
// here first, in the same namespace.
struct CostDetails;
}  // namespace Economy::InGamePurchase

namespace Economy::Server {
// A type added here also needs a using-declaration below to be reachable directly in torvik.
struct AdConfig;
struct BigMilestonesModel;
struct MilestonesModel;
struct OfferEconomyModel;
struct RewardAdModel;
class ServerEconomyManager;
struct ServerEconomyModel;
struct ServerMilestoneModel;
struct SubMilestonesModel;
}  // namespace Economy::Server

namespace Economy::IAPConfig {
class IAPConfigManager;
struct IAPConfigModel;
class IAPRewardConfig;
struct StarterPackModel;
}  // namespace Economy::IAPConfig

namespace Economy::View {
class IRewardProcessView;
}

namespace Hud {
// Hud lies beside Economy, not within it; a definition placed in another namespace would create a
// separate type and leave this one incomplete.
class HudManager;
class HUDView;
}  // namespace Hud

using Economy::BaseCombinedEconomyModel;
using Economy::BaseEconomyModel;
using Economy::BaseInventoryModel;
using Economy::EconomyManager;
using Economy::IAPConfig::IAPConfigManager;
using Economy::IAPConfig::IAPConfigModel;
using Economy::IAPConfig::IAPRewardConfig;
using Economy::IAPConfig::StarterPackModel;
using Economy::InGamePurchase::CostDetails;
using Economy::InGamePurchase::PurchaseType;
using Economy::Inventory::InventoryManager;
using Economy::Inventory::InvType;
using Economy::Server::AdConfig;
using Economy::Server::BigMilestonesModel;
using Economy::Server::MilestonesModel;
using Economy::Server::OfferEconomyModel;
using Economy::Server::RewardAdModel;
using Economy::Server::ServerEconomyManager;
using Economy::Server::ServerEconomyModel;
using Economy::Server::ServerMilestoneModel;
using Economy::Server::SubMilestonesModel;
using Economy::View::IRewardProcessView;
using Hud::HudManager;
using Hud::HUDView;

}  // namespace torvik
