/*
 * Hangs each service on a child node of its own, so that one which destroys its node, as
 * PVPBattleDataManager does when an instance already exists, does not take the others with it.
 */
#include "online/OnlineServices.h"

#include "online/ServerTrustWatch.h"
#include "online/battle/PVPBattleDataManager.h"
#include "online/battle/PVPGameManager.h"
#include "online/client/NakamaClient.h"
#include "online/profile/CountryDetector.h"
#include "online/profile/DpOptionManager.h"

namespace torvik {

void AddOnlineServices(Node& kept) {
    kept.AddChild("DpOptionManager").Add<DpOptionManager>();
    kept.AddChild("PVPBattleDataManager").Add<PVPBattleDataManager>();
    kept.AddChild("PVPGameManager").Add<PVPGameManager>();
    kept.AddChild("NakamaClient").Add<NakamaClient>();
    kept.AddChild("CountryDetector").Add<CountryDetector>();
    kept.AddChild("ServerTrustWatch").Add<ServerTrustWatch>();
}

}  // namespace torvik
