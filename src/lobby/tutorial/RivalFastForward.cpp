#include "lobby/tutorial/RivalFastForward.h"

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/config/FeatureSwitchManager.h"
#include "engine/base/Time.h"
#include "online/battle/PVPGameManager.h"

namespace torvik {
namespace {

// Long enough for the notice that the rival is thinking to have come up.
constexpr float kPatienceSeconds = 1.7F;
constexpr float kSpeed = 6;

}  // namespace

void RivalFastForward::OnStarted() {
    if (DI::di().pvpGameManager->isNakamaGame() || !FeatureSwitches().IsEarlyMatch(CurrentBattleNumber())) return;
    EventsModel::PUZZLE_ENDED_FOR_PLAYER.Subscribe(this, &RivalFastForward::Begin);
    EventsModel::PUZZLE_ENDED.Subscribe(this, &RivalFastForward::Stop);
}

Task<> RivalFastForward::Begin() {
    co_await Seconds(kPatienceSeconds);
    // A speed that a tester has chosen is left alone.
    if (Time::Scale() != 1) co_return;
    isRunning_ = true;
    Time::SetScale(kSpeed);
}

void RivalFastForward::Stop() {
    StopRoutines();
    if (std::exchange(isRunning_, false) && Time::Scale() == kSpeed) Time::SetScale(1);
}

}  // namespace torvik
