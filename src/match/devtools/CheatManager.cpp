/*
 * Drives the cheat menu: its operations change the game's speed, the player's balances and the
 * place in the journey, or raise events for others to act on. OnStarted binds some of the buttons,
 * and the public operations are there for the rest. Changes of speed go through SetSpeed, except
 * pausing and resuming, which set the scale directly so that shownSpeed_ survives the pause. Typed
 * numbers are read when a button is pressed, and an unusable one changes nothing.
 */
#include "match/devtools/CheatManager.h"

#include <fmt/format.h>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/GameRuntimeData.h"
#include "core/Logger.h"
#include "core/device/HapticsManager.h"
#include "core/devtools/CheatRules.h"
#include "core/sound/Sounds.h"
#include "economy/EconomyManager.h"
#include "economy/ads/AdData.h"
#include "engine/base/Time.h"
#include "match/journey/JourneyProgress.h"
#include "online/battle/PVPGameManager.h"
#include "online/client/ArenaUpdate.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "support/Log.h"

namespace torvik {
namespace {

// Must keep the order of View::hapticButtons, since OnStarted pairs the two by index.
constexpr std::array kHaptics{HapticType::Constant, HapticType::Emphasis, HapticType::Heavy,
                              HapticType::Light, HapticType::Pattern};

void AcknowledgeClick(std::string_view button) {
    Log::Info(fmt::format("Cheat :: {} clicked", button));
    OndrixUtils::PlayDefaultButtonClickSound();
}

// Gives nothing for text that is no whole number, for a negative one, or while the economy is not
// ready. Negative amounts are refused because the direction comes from the button; zero passes.
std::optional<int> ReadAmount(const TextInput& input) {
    const auto amount = Cheats::ReadWholeNumber(input.Text());
    if (amount && *amount < 0) {
        Log::Info("Note:: Cheat Manager :: Please type non-negative number");
        return std::nullopt;
    }
    return DI::di().economyManager->isReady() ? amount : std::nullopt;
}

// During a server's battle the journey would go on executing that battle's node.
void LeaveAnyBattle() {
    DI::di().pvpGameManager->LeaveMatch();
    DI::di().pvpGameManager->OnGameExit();
}

}  // namespace

void CheatManager::OnStarted() {
    view_.cheatMenu->SetActive(false);
    view_.cheatButton->GetNode().SetActive(true);
    // Takes over the speed already running, so that the label and shownSpeed_ start out matching
    // it.
    SetSpeed(Time::Scale());
    view_.cheatButton->AddListener(this, &CheatManager::OnCheatButtonClicked);
    view_.timeCheatButton->AddListener(this, &CheatManager::OnTimeCheatButtonClicked);
    view_.Play_pause->AddListener(this, &CheatManager::OnPlayPauseClicked);
    view_.ResetSpeedButton->AddListener(this, &CheatManager::NormalSpeed);
    for (std::size_t i = 0; i < kHaptics.size(); ++i) {
        view_.hapticButtons[i]->AddListener(this, [i] { EventsModel::Vibrate.Raise(kHaptics[i]); });
    }
}

void CheatManager::OnCheatButtonClicked() const {
    AcknowledgeClick("CheatButton");
    view_.cheatMenu->SetActive(!view_.cheatMenu->IsActive());
}

void CheatManager::OnTimeCheatButtonClicked() const {
    AcknowledgeClick("TimeCheatButton");
    view_.timeCheatHelper->SetActive(true);
    view_.cheatMenu->SetActive(false);
}

void CheatManager::WinPuzzle() {
    EventsModel::CHEAT_WIN_PUZZLE.Raise();
}

void CheatManager::LoosePuzzle() {
    EventsModel::CHEAT_LOOSE_PUZZLE.Raise();
}

void CheatManager::SkipFTUE() const {
    if (!DI::di().IsPrerequisitesReady()) return;
    OndrixUtils::SetFtueComplete();
    LeaveAnyBattle();
    OndrixUtils::GoToLobby();
    view_.cheatMenu->SetActive(false);
}

void CheatManager::JumpToMatch() const {
    const auto battle = Cheats::ReadWholeNumber(view_.level->Text());
    if (!battle) return;
    const std::string name = fmt::format("M_{}", *battle);
    const PropertyCollection node = OndrixUtils::FindNode(name);
    // Checked before anything is changed, so an unknown battle leaves the running one and the
    // progress alone.
    if (!node) return EventsModel::SHOW_BOTTOM_TOASTER.Raise("The journey has no battle " + name);
    LeaveAnyBattle();
    OndrixUtils::SetFtueComplete();
    // Typing 7 opens M_7 with a count of 6.
    OndrixUtils::Journey().MatchCount = *battle - 1;
    OndrixUtils::SaveProgressExceptNode();
    Log::Info("Cheat :: " + name);
    view_.cheatMenu->SetActive(false);
    OndrixUtils::GoToNode(node);
}

void CheatManager::OnPlayPauseClicked() const {
    AcknowledgeClick("Play_pause");
    const bool pauses = Time::Scale() != 0;
    // At speed 2 a pause sets the scale to 0 but leaves shownSpeed_ at 2, which the next press
    // restores.
    Time::SetScale(pauses ? 0 : shownSpeed_);
    view_.Play_pause->SetText(pauses ? "Resume" : "Pause");
}

void CheatManager::SlowDown() {
    // A paused game stays paused here; NormalSpeed has no such check and also resumes.
    if (Time::Scale() != 0) SetSpeed(Cheats::Slower(Time::Scale()));
}

void CheatManager::SpeedUp() {
    if (Time::Scale() != 0) SetSpeed(Cheats::Faster(Time::Scale()));
}

void CheatManager::SetSpeed(float speed) {
    Time::SetScale(shownSpeed_ = speed);
    view_.timeScaleText->SetText(fmt::format("{}", speed));
    view_.Play_pause->SetText("Pause");
}

void CheatManager::ChangeCoins(int sign) const {
    // With 50 typed, MinusCoins passes on -50.
    if (const auto amount = ReadAmount(view_.updateCoinsFromInput))
        DI::di().economyManager->AddCoins(sign * *amount, true, true);
}

void CheatManager::ChangeTrophies(int sign) const {
    if (const auto amount = ReadAmount(view_.updateTrophiesFromInput))
        DI::di().economyManager->AddTrophy(sign * *amount, true, true);
}

void CheatManager::ChangeBM(const std::string& key) {
    GameRuntimeData::UpdateBigMilestone(key);
}

void CheatManager::FireShowAdCheat() {
    // It would cover the ad.
    view_.cheatMenu->SetActive(false);
    const AdData ad{.adId = "ooc_entry_fee", .adPlacement = "cheats", .adAnalyticsData = {"lobby_screen"}};
    // The callback only logs the outcome, so nothing is granted here for watching.
    EventsModel::SHOW_AD.Raise(
        ad, {this, [](bool wasWatched) {
                 Log::Info(fmt::format("FireShowAdCheat :: Ad complete :: {}", Logger::NameOf(wasWatched)));
             }});
}

void CheatManager::CheatResetAdCooldown() {
    EventsModel::CHEAT_RESET_AD_COOLDOWN.Raise();
}

void CheatManager::Vibrate() {
    // Calls the platform directly, whereas the haptic buttons raise EventsModel::Vibrate.
    Platform::Current().haptics->PlayPreset(Haptics::Preset::HeavyImpact);
}

}  // namespace torvik
