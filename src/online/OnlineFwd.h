// The services of online play by name only, for headers.
#pragma once

namespace torvik {

namespace GameNakama {
class NakamaClient;
class DPOptionConfig;
}  // namespace GameNakama

namespace ProfileUtils {
class DpOptionManager;
}

namespace PVP {
class PVPGameManager;
namespace Battle {
class PVPBattleDataManager;
}
}  // namespace PVP

using GameNakama::DPOptionConfig;
using GameNakama::NakamaClient;
using ProfileUtils::DpOptionManager;
using PVP::PVPGameManager;
using PVP::Battle::PVPBattleDataManager;

}  // namespace torvik
