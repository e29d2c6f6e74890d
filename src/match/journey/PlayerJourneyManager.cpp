/*
 * Drives the player through the journey, from start-up to each node. It starts on the built-in
 * script, waits for the prerequisites, loads progress, merges the downloaded script and chooses a
 * start node. From then on, each node that runs ends by raising
 * PlayerJourneyNextStepDiscoveredEvent, whose handler saves progress, sets the next node in the
 * shared Journey state and executes it. Invitations to friendly battles enter beside this loop and
 * fall back to the chosen node when they fail before a battle starts.
 */
#include "match/journey/PlayerJourneyManager.h"

#include <fmt/format.h>

#include "core/Constants.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/GameRuntimeData.h"
#include "core/Logger.h"
#include "core/analytics/AnalyticsProgressSaver.h"
#include "core/analytics/EventData.h"
#include "core/config/BadConfigFile.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/config/S3Manager.h"
#include "core/device/DeepLinkService.h"
#include "core/popups/PopupModels.h"
#include "core/saving/ProgressSaver.h"
#include "core/sound/Sounds.h"
#include "economy/EconomyManager.h"
#include "economy/rewards/PopupTurns.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "match/journey/BattlesLeft.h"
#include "match/journey/JourneyProgress.h"
#include "match/journey/JourneyRules.h"
#include "match/journey/script/DefaultScript.h"
#include "match/journey/script/IniDataParser.h"
#include "match/journey/script/JourneyKeys.h"
#include "online/battle/PVPGameManager.h"
#include "platform/Platform.h"
#include "platform/services/Reporting.h"

namespace torvik {
namespace {

using OndrixUtils::Journey;

constexpr float kSplashSeconds = 1.2F;

// A node without the key reads as false; a value that is neither yes nor no throws.
bool ReadsTrue(const PropertyCollection& node, std::string_view key) {
    return OndrixUtils::TranslateConfigBoolToRealBool(node.Item(key));
}

void TellPlayer(std::string title, std::string message, Action onOk = {}) {
    EventsModel::ShowPopup.Raise(
        PopupType::MESSAGE_ONE_BUTTON,
        PopupModels::MessagePopupOneButtonModel{std::move(title), std::move(message), std::move(onOk), "OK"});
}

void UseScript(IniData script) {
    // Has to be assigned first, because FindNode searches the script held in Journey. The two
    // nodes below were taken from the previous script, so they are replaced along with it.
    Journey().confPlayerJourney = std::move(script);
    Journey().lobbyNode = OndrixUtils::FindNode(NodeNames::Lobby);
    Journey().confRealNextNode = Journey().lobbyNode;
}

// A script that cannot be used leaves nothing of itself behind.
void MergeDownloadedScript(const std::string& text) {
    Logger::PrintInfoLog("PARSING:" + text);
    // Works on a copy: if parsing, merging or checking throws, UseScript is not reached and the
    // script in use stays as it was.
    IniData script = Journey().confPlayerJourney.DeepClone();
    script.Merge(Kestrin::IniDataParser().Parse(text));
    CheckJourneyScript(script);
    UseScript(std::move(script));
}

// The lobby's Play button reads the saved node too, so it is replaced rather than only passed over.
void ReplaceLostProgressNode(const std::string& lastNode) {
    Logger::PrintError("ERROR: Invalid lastNode : Unable to resume from player progress :: lastNode = " +
                       lastNode);
    const PropertyCollection start = StartPointOf(Journey().confPlayerJourney);
    // When the script starts in the lobby, saving that start would make Play lead back to the
    // lobby, so the first battle is saved instead. Otherwise the start node itself is saved.
    const bool startsInLobby = start.Text(JourneyKeys::NodeType) == NodeTypes::Lobby;
    DI::di().progressSaver->SetCurrNode(startsInLobby ? std::string(NodeNames::FirstBattle)
                                                      : start.NodeName());
    TellPlayer("Journey Updated",
               "The journey has changed since you last played, so it begins again. Your coins and trophies "
               "are safe.");
}

PropertyCollection ChooseStartNode() {
    const IniData& script = Journey().confPlayerJourney;
    const std::string lastNode = OndrixUtils::GetLastProgressNode().value_or("");
    const bool canResume = LeadsToScreen(script, script.Item(lastNode));
    // Done before the tutorial check, so that a player who has finished the tutorial also gets a
    // node that Play can use. A first start has nothing saved and goes on without the popup.
    if (!lastNode.empty() && !canResume) ReplaceLostProgressNode(lastNode);
    if (Journey().isFtueComplete) {
        Logger::PrintFlowLog("FTUE completed. Putting to lobby");
        return Journey().lobbyNode;
    }
    // Reached with the tutorial unfinished and either nothing saved or a node that was just
    // replaced.
    if (!canResume) return StartPointOf(script);
    // Battles are entered from the lobby, whose Play reads the saved node: it asks for the fee the player can
    // pay, and leaves the choice to play to them.
    if (LeadsToBattle(script, script.Item(lastNode))) {
        Logger::PrintFlowLog("Continue FTUE. Battle ahead, putting to lobby :: LastNode=" + lastNode);
        return Journey().lobbyNode;
    }
    Logger::PrintFlowLog("Continue FTUE. Resuming progress :: LastNode=" + lastNode);
    return script.Item(lastNode);
}

void LobbyScreenAnalytics() {
    AnalyticsEventBuilders::BuildScreenEntry("lobby_screen").Send();
}

void AnalyticsLoadMatchMaking() {
    DI::di().analyticsProgressSaver->SetChapterLevelCount(0);
    DI::di().analyticsProgressSaver->SetChapterCount(CurrentBattleNumber());
    AnalyticsEventBuilders::BuildScreenEntry("match_making_screen").Send();
}

void StartBattle(const std::string& name) {
    EventsModel::STARTING_BATTLE.Raise(name);
    Scenes::Load(SceneNameConstants::matchmaking);
    AnalyticsLoadMatchMaking();
}

// In the lobby, once whatever it puts up first is over.
Task<> TellWhenLobbyIsIdle(std::string notice) {
    co_await UntilLobbyIsIdle();
    // The same notice as for a live battle cut off while it is played.
    EventsModel::ShowPopup.Raise(
        PopupType::BATTLE_UNFINISHED,
        PopupModels::MessagePopupOneButtonModel{"Battle Not Finished", std::move(notice), {}, "OK"});
}

void EnterLobby() {
    if (DI::di().economyManager->isReady()) DI::di().economyManager->UpdateEconomyInView();
    EventsModel::SCREEN_TRANSITION.Raise("");
    // A player who is already in the lobby keeps the scene as it stands, and no second screen
    // entry is sent to analytics. The economy view above is refreshed in both cases.
    if (Scenes::ActiveName() == SceneNameConstants::lobby) return;
    Scenes::Load(SceneNameConstants::lobby);
    LobbyScreenAnalytics();
}

void RestartStartUp() {
    // Loading this scene also brings the splash back, through OnSceneChanged.
    Scenes::Load(SceneNameConstants::init);
    Logger::PrintFlowLog("Prerequisite :: Firing RETRY_PREREQUISITES");
    EventsModel::RETRY_PREREQUISITES.Raise();
}

}  // namespace

void PlayerJourneyManager::OnCreated() {
    // Just one manager may exist. A second one destroys itself before it registers or subscribes,
    // so it cannot replace the first in DI or answer events twice.
    if (DI::di().journeyManager) return GetNode().Destroy();
    DI::di().SetBattleJourney(this);
    DI::di().SetStartUpJourney(this);
    DI::di().SetPlayerJourneyManager(this);
    Scenes::Loaded().Subscribe(this, &PlayerJourneyManager::OnSceneChanged);
}

void PlayerJourneyManager::OnStarted() {
    Logger::PrintInfoLog("Load Scene :: Init");
    OndrixUtils::InitSoundSystem(view_.goSounds);
    Platform::Current().screenRecorder->StartRecording(AuthConstants::smartlookId());
    // Subscribed before start-up goes on, because GoToNode reaches this class only through this
    // event.
    EventsModel::PlayerJourneyNextStepDiscoveredEvent.Subscribe(
        this, &PlayerJourneyManager::RespondToPlayerChoicesInsideActivityNodes);
    // The built-in script is in use before anything is downloaded, so the lobby node exists from
    // here on and the download has something to merge into.
    UseScript(Kestrin::IniDataParser().Parse(getDefaultNodesStr()));
    CheckForDependenciesAndContinue();
}

void PlayerJourneyManager::OnSceneChanged(const std::string& scene) const {
    if (scene == SceneNameConstants::init) ShowHideSplashImage(true);
    if (scene == SceneNameConstants::lobby) ShowHideSplashImage(false);
}

void PlayerJourneyManager::RetryStartUp() {
    OndrixUtils::RetryStartUp();
}

void PlayerJourneyManager::ShowHideSplashImage(bool show) const {
    // A fade still running would go on changing the opacity set below, and its completion would
    // hide a splash that has just been shown again.
    tween::Kill(*view_.goSplashParent);
    tween::Kill(*view_.logoImage);
    view_.goSplashParent->SetOpacity(show ? 1 : 0).SetActive(show);
    // FadeOutSplash leaves the logo enlarged at 1.2, so its size is put back for the next showing.
    view_.logoImage->SetScale(1);
}

std::string_view PlayerJourneyManager::getDefaultNodesStr() {
    return kDefaultJourneyScript;
}

void PlayerJourneyManager::CheckForDependenciesAndContinue() {
    // Once the journey is loaded, a further call only announces it again and does not choose a new
    // start node.
    if (isReady_) return EventsModel::JOURNEY_READY.Raise();
    // Subscribed before the check below, so that prerequisites which become ready later still lead
    // to MakeReady.
    EventsModel::ALL_PREREQUISITES_READY.Resubscribe(this, &PlayerJourneyManager::MakeReady);
    if (DI::di().IsPrerequisitesReady()) return MakeReady();
    Logger::PrintInfoLog("PlayerJourney :: waiting for ALL_PREREQUISITES_READY");
}

void PlayerJourneyManager::MakeReady() {
    Logger::PrintInfoLog("PlayerJourney :: Making ready :: Initializing PlayerData");
    // Has to precede LoadJourney, whose choice of start node depends on isFtueComplete.
    OndrixUtils::UpdateFromProgressSaver();
    EventsModel::ON_SHARING_COMPLETE.Resubscribe(this, &PlayerJourneyManager::ProcessFriendlyMatchSent);
    // Ends a load still waiting on the splash, so that two loads never both go on to execute a
    // node.
    loading_.Stop();
    loading_ = Run(LoadJourney());
}

// The order matters: the script is merged before the start node is chosen from it, and that node
// is stored before the wait, after which it is executed or kept as the fallback for a link.
Task<> PlayerJourneyManager::LoadJourney() {
    try {
        DI::di().s3Manager->Read(ConfigFileType::Journey, MergeDownloadedScript);
    } catch (const BadConfigFile&) {
        // Stops before isReady_ is set: JOURNEY_READY is not raised and no node runs, so a later
        // MakeReady can load afresh.
        co_return;
    }
    Journey().pdPlayerData.Initialize();
    Journey().confRealNextNode = ChooseStartNode();
    FadeOutSplash();
    isReady_ = true;
    co_await Seconds(kSplashSeconds);

    Logger::PrintFlowLog("Prerequisite :: Firing JOURNEY_READY");
    EventsModel::JOURNEY_READY.Raise();
    // Read after the wait, so a link that arrives during the splash still counts. It is then
    // cleared, so that running the start-up chain again does not join the same room a second time.
    const std::string link = DI::di().deepLinkService->pendingDeepLink();
    DI::di().deepLinkService->SetPendingDeepLink({});
    // A link takes precedence over the chosen start node, which stays in confRealNextNode and runs
    // if the invitation comes to nothing.
    if (link.empty()) co_return ExecuteTheNextPlayerJourneyActivity();
    ProcessDeepLinks(link);
}

void PlayerJourneyManager::FadeOutSplash() {
    // The fade starts at 0.4 seconds and lasts 1, so it ends at 1.4, a little after LoadJourney
    // resumes at 1.2. The logo's last tween is over at 1.0.
    tween::Fade(*view_.goSplashParent, 0, 1).SetDelay(0.4F).OnComplete({this, [this] {
                                                                            ShowHideSplashImage(false);
                                                                        }});
    tween::Scale(view_.logoImage, 1.2F, 0.5F);
    tween::Scale(view_.logoImage, 1, 0.4F).SetDelay(0.5F);
    tween::Scale(view_.logoImage, 1.2F, 0.3F).SetDelay(0.7F);
}

// Runs the node that confActCurrentActivity gives, which is the server's during a game-server
// battle. An empty node or an unknown type throws, so a broken reference shows up here instead of
// leaving the player on a dead screen.
void PlayerJourneyManager::ExecuteTheNextPlayerJourneyActivity() {
    const PropertyCollection node = OndrixUtils::confActCurrentActivity();
    if (!node) {
        throw std::runtime_error(
            "ERROR: Trying to execute the next PlayerJourneyActivity but the next activity is not defined.");
    }
    const std::string type = node.Text(JourneyKeys::NodeType);
    Logger::PrintFlowLog(fmt::format("Starting Node. CurrNode={} : type={}", node.NodeName(), type),
                         Logger::JourneyColor);

    if (type == NodeTypes::Skippable || type == NodeTypes::CompletedAll) {
        // Set before moving on, because SaveProgressNode saves nothing once it is true. The node
        // that follows is therefore not saved, and the saved one stays where it was.
        if (type == NodeTypes::CompletedAll) Journey().isAllMatchesComplete = true;
        const std::string next = node.Text(JourneyKeys::DefaultNextNode);
        Logger::PrintFlowLog("Skipping on to " + next, Logger::JourneyColor);
        // Comes back into this method through the event, once for each skipped node.
        // CheckJourneyScript has turned down downloaded scripts that skip in a circle, so the
        // nesting ends.
        OndrixUtils::GoToNode(OndrixUtils::FindNode(next));
    } else if (type == NodeTypes::Torvik) {
        StartBattle(node.NodeName());
    } else if (type == NodeTypes::NPCConversation) {
        Scenes::Load(SceneNameConstants::conversation);
    } else if (type == NodeTypes::FTUEBattle) {
        Scenes::Load(SceneNameConstants::puzzleFtue);
    } else if (type == NodeTypes::Lobby) {
        // Settled before EnterLobby, so that a refunded fee is already in the wallet when the
        // economy view is refreshed there. The notice runs as a separate task, since it has to
        // wait for the lobby while this method goes on to load it.
        if (auto notice = SettleBattleLeftUnfinished()) Run(TellWhenLobbyIsIdle(std::move(*notice)));
        EnterLobby();
    } else if (type == NodeTypes::RetryJourney) {
        // Cleared first: were it still true, CheckForDependenciesAndContinue would only raise
        // JOURNEY_READY again instead of loading the journey anew.
        isReady_ = false;
        RestartStartUp();
    } else {
        throw std::runtime_error("This activity node seems to have no implementation yet: " + type);
    }
}

void PlayerJourneyManager::RespondToPlayerChoicesInsideActivityNodes(const PropertyCollection& nextNode) {
    // Taken before confRealNextNode is overwritten below, since the two flags read from it belong
    // to the node being left, while boolSkipProgressSave belongs to the one ahead.
    const PropertyCollection leaving = OndrixUtils::confActCurrentActivity();
    if (!ReadsTrue(nextNode, JourneyKeys::boolSkipProgressSave))
        OndrixUtils::SaveProgressNode(nextNode.NodeName());
    if (ReadsTrue(leaving, JourneyKeys::markFtueComplete)) OndrixUtils::SetFtueComplete();
    // The node ahead has been saved by now even when the player is sent to the lobby. Leaving A
    // for B with boolExitToLobby set on A saves B and executes the lobby, and Play then continues
    // at B.
    Journey().confRealNextNode =
        ReadsTrue(leaving, JourneyKeys::boolExitToLobby) ? Journey().lobbyNode : nextNode;
    Logger::PrintFlowLog("Running RespondToPlayerChoicesInsideActivityNodes: Next node is : " +
                             OndrixUtils::confActCurrentActivity().NodeName(),
                         Logger::JourneyColor);
    ExecuteTheNextPlayerJourneyActivity();
}

void PlayerJourneyManager::ProcessDeepLinks(const std::string& link) {
    if (auto room = RoomLink::Parse(link)) {
        Run(ProcessFriendlyMatchReceived(std::move(room->roomId), std::move(room->difficulty)));
    } else {
        // The start node waits for the OK, so the player reads the message first and still ends up
        // on a screen.
        TellPlayer("Failed To Join", "The match link is invalid.",
                   {this, &PlayerJourneyManager::ExecuteTheNextPlayerJourneyActivity});
    }
}

// Takes its strings by value, because the task outlives the RoomLink in ProcessDeepLinks that they
// came from.
Task<> PlayerJourneyManager::ProcessFriendlyMatchReceived(std::string roomId, std::string difficulty) {
    if (FeatureSwitches().IsFreeMatch(CurrentBattleNumber())) {
        Logger::PrintInfoLog("NodeProgress :: friendly matches are locked during the tutorial");
        // This popup has no action on OK, since the start node is executed right after it; giving
        // it one would execute the node twice.
        TellPlayer("Failed To Join", "Please complete first two tutorial matches to play friendly matches.");
        co_return ExecuteTheNextPlayerJourneyActivity();
    }
    Logger::PrintInfoLog("NodeProgress :: ProcessFriendlyMatch = " + roomId);
    if (!co_await DI::di().pvpGameManager->JoinFriendly(roomId, difficulty)) {
        co_return TellPlayer("Failed To Join", "The match link has either expired or invalid.",
                             {this, &PlayerJourneyManager::ExecuteTheNextPlayerJourneyActivity});
    }
    // Set only after the join has succeeded, so a failed invitation leaves no room id behind for
    // ProcessFriendlyMatchSent to pick up.
    GameRuntimeData::SetFriendlyMatchId(roomId, difficulty, false);
    StartBattle(roomId);
}

Task<> PlayerJourneyManager::ProcessFriendlyMatchSent() {
    // Copied before the wait, so the room that was joined is also the one the battle starts with,
    // even if the runtime data changes meanwhile. An empty id means there is no room to join, and
    // nothing happens.
    const std::string roomId = GameRuntimeData::friendlyRoomId();
    if (roomId.empty()) co_return;
    const bool hasJoined =
        co_await DI::di().pvpGameManager->JoinFriendly(roomId, GameRuntimeData::friendlyMatchDifficulty());
    Logger::PrintInfoLog(fmt::format("NodeProgress :: ProcessFriendlyMatchSent :: joined = {}", hasJoined));
    // The sharer hears of a failed join too: else the invitation just sent would seem to lead nowhere.
    if (!hasJoined) co_return TellPlayer("Failed To Join", "The match link has either expired or invalid.");
    StartBattle(roomId);
}

}  // namespace torvik
