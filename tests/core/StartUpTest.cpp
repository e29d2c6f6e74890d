/*
 * Runs the whole start-up, from the first download to the signed-in lobby, with good and bad
 * conditions: no server, a hung server, a lost network, damaged files and outdated versions. A
 * test prepares preferences, content files and options first, because a start reads them, and then
 * plays through the buttons a player would see. Results are read from scenes, saved preferences,
 * report files and the log. The log keeps counting across restarts, so tests that start more than
 * once compare against earlier counts or expect the sum.
 */
#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <fstream>

#include "core/Constants.h"
#include "core/sound/Sounds.h"
#include "core/time/DateTimeUtils.h"
#include "online/client/NakamaClient.h"
#include "platform/device/Device.h"
#include "support/Json.h"
#include "tests/backend/ServerProcess.h"
#include "tests/core/StartedGame.h"

namespace torvik {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// A file that cannot be opened reads as an empty text, so a check that something is absent also
// holds when the file was never written.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

class StartUp : public StartedGame {
public:
    // Reaching the lobby alone does not prove a sign-in: the prerequisites must be ready too, with
    // no retry button left over and the game not paused.
    void ExpectSignedIn() {
        WaitForScene(kLobby);
        EXPECT_TRUE(DI::di().IsPrerequisitesReady());
        EXPECT_FALSE(HasButton("tryAgain"));
        EXPECT_FALSE(OndrixUtils::isGamePaused());
    }

    // Shared by the runs with and without a server, so options.server must be set before the call.
    // The game is started here, then restarted on the same saved data.
    void AskedOnceAndRemembered() {
        SetPref("player-expertise", "");
        Start();
        WaitForButton("hard");
        EXPECT_FALSE(HasText("Loading"));
        Tap("hard");
        ExpectSignedIn();
        EXPECT_EQ(TextPref("player-expertise"), "HARD");
        const std::string name = DI::di().nakamaClient->selfUsername();
        const int coins = IntPref("progress-coins");
        // A saver without coins reads -1, so a positive number shows that a real balance was
        // saved.
        EXPECT_GT(coins, 0);

        Restart();
        ExpectSignedIn();
        EXPECT_EQ(DI::di().nakamaClient->selfUsername(), name);
        EXPECT_EQ(IntPref("progress-coins"), coins);
        // One download for each of the two starts: the restart picks the hard script from the
        // saved answer, without asking again.
        EXPECT_EQ(log.Count("file downloaded :: filename = [Prod/Player-Journey-Set/hard.ini]"), 2);
    }
};

TEST_F(StartUp, AsksTheStrengthOnceAndARestartKeepsEverything) {
    AskedOnceAndRemembered();
    EXPECT_THAT(log.Errors(), IsEmpty());
    // Each link of the chain must fire once per start. Two starts make 2, so both a skipped link
    // and a repeated one show up here.
    for (const char* link : {"FIREBASE_READY", "PLAYER_EXPERTISE_READY", "S3_FILES_READY", "SERVER_ECO_READY",
                             "IAP_CONFIG_READY", "ECONOMY_READY", "INVENTORY_READY", "NAKAMA_READY",
                             "ALL_PREREQUISITES_READY", "JOURNEY_READY"}) {
        EXPECT_EQ(log.Count(fmt::format("<color=yellow>Prerequisite :: Firing {}</color>", link)), 2) << link;
    }
}

TEST_F(StartUp, DoesTheSameThroughAServer) {
    // The folder is declared before the server so that it is destroyed after it; the other way
    // round, the server object would outlive its own data.
    const harness::TempFolder serverData;
    const backend::ServerProcess server(serverData.Path());
    options.server = server.host;
    AskedOnceAndRemembered();
}

// Nothing saved at all: the journey begins at its own start, not at the lobby the other tests skip to.
TEST_F(StartUp, AFreshDeviceThroughAServerIsAskedOnceAndWelcomed) {
    std::filesystem::remove_all(options.dataFolder);
    std::filesystem::create_directory(options.dataFolder);
    const harness::TempFolder serverData;
    const backend::ServerProcess server(serverData.Path());
    options.server = server.host;
    Start();
    Tap("medium");
    WaitForText("I'm Odda");
    EXPECT_TRUE(DI::di().IsPrerequisitesReady());
    EXPECT_EQ(TextPref("player-expertise"), "MEDIUM");
    const std::string name = DI::di().nakamaClient->selfUsername();
    EXPECT_THAT(name, testing::MatchesRegex("plyr[0-9]+"));

    Restart();
    WaitForText("I'm Odda");
    // The restart shows the welcome again, but the strength is not asked a second time and the
    // generated name stays the same.
    EXPECT_FALSE(HasButton("medium"));
    EXPECT_EQ(DI::di().nakamaClient->selfUsername(), name);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(StartUp, WaitsForAServerThatIsNotUpYet) {
    // Nothing listens at this address yet. The server comes up only after the first attempt has
    // failed and shown the retry button.
    options.server = backend::OwnLoopbackAddress();
    Start();
    WaitForButton("tryAgain");
    const harness::TempFolder serverData;
    const backend::ServerProcess server(serverData.Path());
    // The tap must wait until the game itself has noticed the server; a retry made earlier could
    // fail just like the first attempt.
    WaitUntil([] { return Platform::Current().reachability->IsReachable(); }, "the server to be noticed");
    Tap("tryAgain");
    ExpectSignedIn();
}

// A server that takes requests and never answers them: each frame must still come at once.
TEST_F(StartUp, AHungServerHoldsUpNoFrame) {
    const harness::TempFolder serverData;
    const backend::ServerProcess server(serverData.Path());
    options.server = server.host;
    // A stopped process keeps its sockets open, so connecting can succeed while no reply comes.
    // That differs from a server that is down, where a connection is refused at once.
    kill(server.Pid(), SIGSTOP);
    Start();
    std::chrono::steady_clock::duration longest{};
    for (int frame = 0; frame < 180; ++frame) {
        // Frames are timed one by one and only the longest is kept, as an average over 180 frames
        // would hide a single long stall.
        const auto start = std::chrono::steady_clock::now();
        Step();
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
    }
    // Had the sign-in finished already, the frame times would say nothing about waiting for a
    // silent server.
    EXPECT_FALSE(HasScene(kLobby)) << "the sign-in was still waiting";
    kill(server.Pid(), SIGCONT);
    EXPECT_LT(longest, std::chrono::seconds(1));

    // Both outcomes are right here. The pending request may be answered after all, or it may have
    // run out of time and left the retry button.
    WaitUntil([this] { return HasScene(kLobby) || HasButton("tryAgain"); }, "an answer");
    if (HasButton("tryAgain")) Tap("tryAgain");
    ExpectSignedIn();
}

TEST_F(StartUp, SkipsTheQuestionWhenItIsSwitchedOff) {
    SetPref("player-expertise", "");
    EditJson("remote-config/defaults.json",
             [](Json& config) { config["FeConfigs"]["expertiseEnabled"] = false; });
    Start();
    ExpectSignedIn();
    // The answer stays empty rather than being filled in with a default, and the journey comes
    // from default.ini.
    EXPECT_EQ(TextPref("player-expertise"), "");
    EXPECT_EQ(log.Count("fetching from Prod/Player-Journey-Set/default.ini"), 1);
}

TEST_F(StartUp, RunsInBothEditionsAndAllEnvironments) {
    for (const auto& [edition, environment, product, folder, address] :
         {std::tuple{App::Zandrel, Environment::Local, "Zandrel", "Staging", "127.0.0.1"},
          std::tuple{App::Torvik, Environment::Staging, "Torvik", "Staging", "192.0.2.20"},
          std::tuple{App::Zandrel, Environment::Production, "Zandrel", "Prod", "192.0.2.10"}}) {
        // Edition and environment apply to a whole run, so the previous game has to end before
        // they change. The reports go as well, or the analytics text could match lines from an
        // earlier round.
        Quit();
        std::filesystem::remove_all(options.dataFolder / "reports");
        const std::string download = fmt::format("file downloaded :: filename = [{}/", folder);
        const int earlierDownloads = log.Count(download);
        options.edition = edition;
        options.environment = environment;
        Start();
        EXPECT_TRUE(HasText(edition == App::Torvik ? "TORVIK" : "ZANDREL"));
        ExpectSignedIn();
        // The log still holds the earlier rounds, and Local and Staging both download from the
        // Staging folder. Only the difference gives the six files of this start.
        EXPECT_EQ(log.Count(download) - earlierDownloads, 6);
        EXPECT_EQ(URLConstants::BaseUrl(), fmt::format("http://{}:3000/", address));
        const std::string events = ReadFile(options.dataFolder / "reports/analytics.jsonl");
        EXPECT_THAT(events, HasSubstr(fmt::format(R"("game_id":"{}")", product)));
        EXPECT_THAT(events, HasSubstr("e:economy.json || i:offers.json || j:easy.ini || f:features-solo.json "
                                      "|| m:milestones.json"));
    }
}

TEST_F(StartUp, LeavesBreadcrumbsUnlessTheyAreSwitchedOff) {
    const auto breadcrumbs = options.dataFolder / "reports/breadcrumbs.jsonl";
    // Breadcrumbs do not depend on the log level: with only errors logged, the flow line about
    // NAKAMA_READY must still be found in the file.
    logLevel = Log::Level::Error;
    Start();
    ExpectSignedIn();
    EXPECT_THAT(ReadFile(breadcrumbs), HasSubstr(R"("text":"Prerequisite :: Firing NAKAMA_READY")"));
    EXPECT_THAT(ReadFile(breadcrumbs), testing::Not(HasSubstr("[Welcome_Duels]")))
        << "only 150 characters of the script";

    Quit();
    // The lines of the first run would otherwise still be in the file and fail the check below.
    std::filesystem::remove(breadcrumbs);
    EditJson("remote-config/defaults.json",
             [](Json& config) { config["DevConfig"]["crashlyticsLogsEnabled"] = false; });
    Start();
    ExpectSignedIn();
    EXPECT_THAT(ReadFile(breadcrumbs), testing::Not(HasSubstr("breadcrumb")));
}

struct Outage {
    const char* name;
    // The network goes when this is raised, or before anything when there is none.
    const BusEvent<>* after;
};

class StartUpOutage : public StartUp, public testing::WithParamInterface<Outage> {};

TEST_P(StartUpOutage, EndsSignedInAfterTryAgain) {
    Start();
    // The event may be raised again in a later round. The flag lets only the first one cut the
    // network, otherwise the retry at the end would lose it once more.
    const auto cut = [this, isFirst = true]() mutable {
        if (std::exchange(isFirst, false)) Drive().GetGame().SetNetworkOn(false);
    };
    if (GetParam().after) {
        GetParam().after->Subscribe(Action::Unowned(cut));
    } else {
        Drive().GetGame().SetNetworkOn(false);
    }
    // This first retry happens while the network is still off. It has to lead back to the same
    // button, not to a half-finished sign-in.
    Tap("tryAgain");
    WaitForButton("tryAgain");
    EXPECT_FALSE(DI::di().IsPrerequisitesReady());

    SetNetwork(true);
    // Depending on where the network went, the files may already have been ready in an earlier
    // round, so only the increase is fixed. The sign-in and the journey must be ready exactly once
    // in all, which shows that no failed round got that far.
    const int earlierRounds = log.Count("Firing S3_FILES_READY");
    Tap("tryAgain");
    ExpectSignedIn();
    EXPECT_EQ(log.Count("Firing S3_FILES_READY"), earlierRounds + 1);
    EXPECT_EQ(log.Count("Firing NAKAMA_READY"), 1);
    EXPECT_EQ(log.Count("Firing JOURNEY_READY"), 1);
    EXPECT_TRUE(DateTimeUtils::IsPastDate("01/01/2025 00:00:00")) << "the server's time is known";
}

// The cases cut the network at later and later points of the start. The first field becomes part
// of the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Links, StartUpOutage,
                         testing::Values(Outage{"RemoteConfiguration", nullptr},
                                         Outage{"DuringDownloads", &EventsModel::PLAYER_EXPERTISE_READY},
                                         Outage{"BeforeSignIn", &EventsModel::ON_TROPHY_CHANGE},
                                         Outage{"DuringSignIn", &EventsModel::INVENTORY_READY}),
                         [](const auto& test) { return test.param.name; });

TEST_F(StartUp, SurvivesLosingTheNetworkWhileTheQuestionIsUp) {
    SetPref("player-expertise", "");
    Start();
    WaitForButton("medium");
    SetNetwork(false);
    // The answer is given offline. After the retry it is not asked for again, since the lobby is
    // reached without another tap on a strength.
    Tap("medium");
    WaitForButton("tryAgain");
    SetNetwork(true);
    Tap("tryAgain");
    ExpectSignedIn();
}

TEST_F(StartUp, HoldsBackAllFilesWhileOneIsMissingOrEmpty) {
    const std::string file = "cloud/Prod/Booster-Config-Set/boosters.json";
    const std::string failed = "while downloading filename = [Prod/Booster-Config-Set/boosters.json] from s3";
    // The first round removes the file and the second leaves it empty. An empty file must count as
    // one failed download and not as a finished one, and either way the files as a whole must not
    // be reported ready.
    for (const bool isEmpty : {false, true}) {
        if (isEmpty) {
            Replace(file, "");
        } else {
            RemoveContent(file);
        }
        const int ready = log.Count("Firing S3_FILES_READY");
        const int failures = log.Count(failed);
        const int downloads = log.Count("file downloaded :: filename = [Prod/Booster-Config-Set/");
        Start();
        WaitForButton("tryAgain");
        EXPECT_EQ(log.Count("Firing S3_FILES_READY"), ready) << isEmpty;
        EXPECT_EQ(log.Count(failed), failures + 1) << isEmpty;
        EXPECT_EQ(log.Count("file downloaded :: filename = [Prod/Booster-Config-Set/"), downloads) << isEmpty;
        // The good copy has to be back before the tap, because the retry downloads the file again.
        Replace(file, ReadFile(ProjectFolder() / "content" / file));
        Tap("tryAgain");
        ExpectSignedIn();
        Quit();
    }
}

// One damaged file: path is relative to the content folder, content replaces the whole file, and
// namedAs is the text that the error on screen must contain.
struct BadFile {
    const char* name;
    const char* path;
    const char* content;
    const char* namedAs;
};

class StartUpBadFile : public StartUp, public testing::WithParamInterface<BadFile> {};

TEST_P(StartUpBadFile, IsNamedAndLeavesProgressAlone) {
    const BadFile& bad = GetParam();
    // Recognisable progress is saved before the failing starts, so that any write of defaults over
    // it would show at the end.
    SetPref("progress-coins", 777);
    SetPref("progress-node", "M_2");
    SetPref("progress-ftueComplete", 1);
    Replace(bad.path, bad.content);
    StartWithBareScenes();
    // The first tap retries with the file still bad, and the same message has to come back. In the
    // second round the file is restored just before the tap, so that retry succeeds.
    for (int attempt = 0; attempt < 2; ++attempt) {
        WaitForText(bad.namedAs);
        // Three more seconds give a start that wrongly carries on the time to reach the lobby.
        Step(3);
        EXPECT_FALSE(HasScene(kLobby));
        if (attempt == 1) Replace(bad.path, ReadFile(ProjectFolder() / "content" / bad.path));
        Tap("tryAgain");
    }
    ExpectSignedIn();
    EXPECT_EQ(IntPref("progress-coins"), 777);
    EXPECT_EQ(TextPref("progress-node"), "M_2");
}

constexpr const char* kScript = StartedGame::kScript;

// The damage ranges from broken syntax to valid files with wrong content. In the Remote case the
// outer JSON parses and only the text nested in FeConfigs is broken; Features has a word where a
// number belongs. The scripts lack a manifest or name a missing start, and in ScriptInACircle the
// skippable node A leads to itself, so skipping it would never arrive anywhere.
INSTANTIATE_TEST_SUITE_P(
    Files, StartUpBadFile,
    testing::Values(
        BadFile{"Remote", "remote-config/defaults.json", R"({"FeConfigs": "{oops"})", "remote configuration"},
        BadFile{"Features", "cloud/Prod/Feature-Switch-Set/features-solo.json", R"({"maxMMTime": "soon"})",
                "features-solo.json"},
        BadFile{"Boosters", "cloud/Prod/Booster-Config-Set/boosters.json", "{", "boosters.json"},
        BadFile{"Economy", "cloud/Prod/Game-Economy-Set/economy.json", "[1]", "economy.json"},
        BadFile{"Offers", "cloud/Prod/Iap-Config-Set/offers.json", "<html>", "offers.json"},
        BadFile{"LadderWithoutArenas", "cloud/Prod/Milestone-Set/milestones.json", "{}", "milestones.json"},
        BadFile{"ScriptSyntax", kScript, "[manifest\n", "easy.ini"},
        BadFile{"ScriptWithoutManifest", kScript, "[A]\nNodeType = Lobby\n", "easy.ini"},
        BadFile{"ScriptWithoutItsStart", kScript, "[manifest]\nJourneyStartPoint = Gone\n", "easy.ini"},
        BadFile{"ScriptWithBadFlag", kScript,
                "[manifest]\nJourneyStartPoint = Lobby\n[RetryJourney]\nboolExitToLobby = maybe\n",
                "easy.ini"},
        BadFile{"ScriptInACircle", kScript,
                "[manifest]\nJourneyStartPoint = Lobby\n[A]\nNodeType = Skippable\nDefaultNextNode = A\n",
                "easy.ini"}),
    [](const auto& test) { return test.param.name; });

TEST_F(StartUp, AnUnreadableLeastVersionIsLoggedAndAsksForNothing) {
    // The first version has too few parts and the second a part that is no number. Their messages
    // differ, so each can be expected exactly once although the log spans both rounds.
    for (const auto& [version, verdict] :
         {std::pair{"1.2", "Invalid version format."}, {"1.2.x", "Invalid numeric component in version."}}) {
        EditJson("cloud/Prod/Feature-Switch-Set/features-solo.json",
                 [&](Json& features) { features["minAppVersion"] = version; });
        Start();
        WaitForScene(kLobby);
        ReachPlay();
        EXPECT_FALSE(HasText("New Update Available!")) << version;
        EXPECT_EQ(log.Count(verdict), 1) << version;
        Quit();
    }
}

TEST_F(StartUp, KeepsAskingForAnUpdateWhileTheGameIsTooOld) {
    EditJson("cloud/Prod/Feature-Switch-Set/features-solo.json",
             [](Json& features) { features["minAppVersion"] = "99.0.0"; });
    Start();
    WaitForScene(kLobby);
    // Confirming does not dismiss the demand for good: it opens the download page, which the
    // device report records, and the message must be there again afterwards.
    Tap("ok");
    WaitForText("New Update Available!");
    EXPECT_THAT(ReadFile(options.dataFolder / "reports/device.jsonl"),
                HasSubstr("https://torvik.example/download"));
}

}  // namespace
}  // namespace torvik
