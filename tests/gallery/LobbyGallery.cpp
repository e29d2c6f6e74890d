// Start-up, the lobby with its tabs and sheets, the popups, and the scenes off the player's road.
#include "core/OfflineReason.h"
#include "economy/config/CurrentConfig.h"
#include "lobby/progression/badges/BadgePromotionPopup.h"
#include "match/journey/JourneyProgress.h"
#include "online/ServerTrustWatch.h"
#include "online/history/BattleHistory.h"
#include "tests/gallery/Gallery.h"
#include "tests/harness/Veteran.h"
#include "tests/online/LiveTest.h"

namespace torvik {
namespace {

using StartGallery = Gallery<GameTest>;

TEST_F(StartGallery, BothEditions) {
    for (const auto& [edition, name] :
         {std::pair{App::Torvik, "torvik"}, std::pair{App::Zandrel, "zandrel"}}) {
        // The edition is set before the restart, so that the game starts up as that edition. Each
        // round goes through a whole start.
        options.edition = edition;
        Restart();

        WaitForButton("easy");
        Shot(fmt::format("start-{}-strength", name), 1);
    }
}

TEST_F(StartGallery, TheWelcomeAndTheFirstBattles) {
    Start();
    TapAndShoot("easy", "welcome-odda-1", 6);
    TapAndShoot("answer1", "welcome-odda-2", 6);
    Tap("answer1");
    // Each page has its own next button, so the picture is taken before the tap that turns the
    // page. After the fourth tap the lobby's play button is awaited.
    for (int page = 1; page <= 4; ++page) {
        WaitForButton("next");
        Shot(fmt::format("welcome-page-{}", page), 1.5);
        Tap("next");
    }
    WaitForButton("play");
    Shot("welcome-lobby", 2);
    TapAndShoot("play", "welcome-matchmaking", 2);

    BattlePlayer player(Drive());
    WaitForText("GO!");
    // The wait is short because "GO!" stands only briefly before the turn begins.
    Shot("welcome-count-in", 0.1);
    player.WaitForTurn();
    Shot("welcome-hand", 3.6);
    player.PlayBattle();
    Shot("welcome-result", 6);
    Tap("continue");
    // The badge is explained in the second battle, after two right answers in a row, so that
    // battle is left there and not played out.
    for (int puzzle = 0; puzzle < 2; ++puzzle) player.PlayPuzzle(Answer::Right);
    WaitForText("That badge");
    Shot("welcome-multiplier");
}

// The second edition greets a newcomer on its own colours.
TEST_F(StartGallery, TheSecondEditionsWelcome) {
    options.edition = App::Zandrel;
    Start();
    TapAndShoot("easy", "welcome-zandrel-odda", 6);
    Tap("answer1");
    Step(6);
    Tap("answer1");
    WaitForButton("next");
    Shot("welcome-zandrel-page-1", 1.5);
}

TEST_F(StartGallery, Errors) {
    // With a strength already chosen, the start does not stop to ask for one.
    SetPref("player-expertise", "EASY");
    // A lone brace is not valid JSON, so reading the file fails. The network is cut as well, and
    // its error comes first; only after it is back and "tryAgain" is tapped does the start get as
    // far as the broken file.
    EditContent("cloud/Prod/Game-Economy-Set/economy.json", [](std::string& text) { text = "{"; });
    Start();
    SetNetwork(false);
    // No time passes before this picture, since the splash would otherwise give way to the offline
    // message.
    Shot("start-splash", 0);
    WaitForButton("tryAgain");
    Shot("start-offline");
    SetNetwork(true);
    Tap("tryAgain");
    WaitForText("economy.json");
    Shot("start-bad-file");
}

class LobbyGallery : public Gallery<LiveTest> {
protected:
    // Needs the profile to be open. Nine backspaces empty a name of up to nine characters, which
    // is also the length of kWidestName; a longer one would leave letters in front of the new
    // name.
    void TakeWidestName() {
        Tap("editName");
        for (int i = 0; i < 9; ++i) Press(Key::Backspace);
        Shot("profile-name-empty");
        Type(kWidestName);
        Shot("profile-name-widest");
        Tap("ok");
    }

    // Signs in twelve more players through the same backend as the player, each with its own
    // device id and so its own account. It needs that backend to be running, and is called with
    // the player already in the lobby.
    void FillLeague() {
        const char* const countries[] = {"PRT", "JPN", "", "BRA", "KEN"};
        const char* const faces[] = {"panda", "lion", "frog", "koala", "owl", "tiger"};
        for (int index = 0; index < 12; ++index) {
            backend::ScriptedPlayer other(Backend(), Platform::Current().settings->servers.serverKey,
                                          fmt::format("league-device-{}", index), *Platform::Current().clock);
            // The comma runs Update for its effect alone and lets IsIdle decide. Without Update in
            // the condition the sign-in would make no headway while the test waits.
            WaitUntil([&] { return other.Update(), other.IsIdle(); }, "a sign-in");
            // Each player reports 0 trophies first and its total second, so the server sees a rise
            // and not just a figure. The first gets six digits; the others fall from 1900 / 1 =
            // 1900 through 1900 / 2 = 950 to 1900 / 11 = 172.
            for (const int trophies : {0, index == 0 ? kSixDigits : 1900 / index}) {
                const SelfMetaData metadata{.profile = {faces[index % 6], countries[index % 5]},
                                            .economy = {0, trophies},
                                            .progress = {9 - index / 2}};
                other.Server().Rpc(other.session, Procedure::kUpdateMetadata, DumpJson(metadata));
                // The player lives only for this round of the outer loop, so the call is moved
                // along here, while its connection still exists.
                other.Update();
            }
        }
    }

    // Writes the battles straight into the preferences, numbered from 0 to 13, with the lowest and
    // highest number beside them. It has to run before the game starts up, so that the start finds
    // them there.
    void StoreHistory() {
        constexpr int kBattles = 14;
        const char* const names[] = {"Bao", kWidestName, "Matilda", "Otto", "Hana"};
        for (int number = 0; number < kBattles; ++number) {
            const char* name = names[number % 5];
            // Battles 0, 3, 6, 9 and 12 are right and the rest wrong, so the list holds both
            // kinds. The outcome below runs through its first three values by the same remainder.
            const bool right = number % 3 == 0;
            const PerPuzzleStatsData puzzle{.isSelfCorrect = right,
                                            .playerMove = right ? "e1e8" : "e1e2",
                                            .correctMove = "e1e8",
                                            .fen = "6k1/5ppp/8/8/8/8/5PPP/4R1K1 w - - 0 1"};
            // The one before the last was cut short.
            const auto outcome = number == kBattles - 2 ? Outcome::DNF : static_cast<Outcome>(number % 3);
            // The round brackets matter: they ask for five copies of the puzzle, where braces
            // would make a list of the two arguments.
            MatchStatsData stats{.MatchOutcome = outcome, .perPuzzleStats = std::vector(5, puzzle)};
            // Only the newest battle gets whole lines of moves, as it is the one that is opened
            // for review.
            if (number == kBattles - 1) {
                using Moves = std::vector<std::string>;
                // The player checks at once with the rook, while the right line brings the king to
                // b6 first, lets Black go to b8 and then mates on d8. The two lines differ in
                // their first move, so the review has both to show.
                stats.perPuzzleStats[0] = {.playerMove = "d1d8",
                                           .correctMove = "c6b6",
                                           .fen = "k7/8/2K5/8/8/8/8/3R4 w - - 0 1",
                                           .playerLine = Moves{"d1d8"},
                                           .correctLine = Moves{"c6b6", "a8b8", "d1d8"}};
                // The rook goes round three corners, a8, h8 and h1, and finds a c on each. Its
                // first move is also given as playerMove, which has to agree with the line.
                stats.perPuzzleStats[1] = {.isSelfCorrect = true,
                                           .playerMove = "a1a8",
                                           .correctMove = "a1a8",
                                           .fen = "c6c/8/8/8/8/8/8/R6c w - - 0 1",
                                           .playerLine = Moves{"a1a8", "a8h8", "h8h1"}};
            }
            SetPref(fmt::format("history-battle-{}", number),
                    DumpJson(BattleHistory{number % 4 != 1, number, {.username = name, .dp = name}, stats}));
        }
        SetPref("history-battleMin", 0);
        SetPref("history-battleMax", kBattles - 1);
    }
};

TEST_F(LobbyGallery, Arenas) {
    EnterLobby();
    // The thresholds are taken out before the loop, because the game is closed and started again
    // in every round.
    std::vector<int> thresholds;
    for (const auto& arena : EconomyFile().bigMilestones) thresholds.push_back(arena.unlockNeeds.trophy);
    for (std::size_t arena = 0; arena < thresholds.size(); ++arena) {
        // The game is closed before its stored trophies change, and EnterLobby then starts it with
        // the new count. This also ends the battle that the round before left open.
        Quit();
        // The 42 puts the player inside the arena and not on its edge; an arena that opens at 100
        // is shown with 142.
        SetPref("progress-trophy", thresholds[arena] + 42);
        EnterLobby();
        Shot(fmt::format("lobby-arena-{:02}", arena + 1));
        Tap("play");
        BattlePlayer(Drive()).WaitForTurn();
        Shot(fmt::format("battle-arena-{:02}", arena + 1), 1);
    }
}

TEST_F(LobbyGallery, TabsOfANewcomer) {
    EnterLobby();
    TapAndShoot("tabHistory", "history-empty");
    TapAndShoot("tabLeague", "league-newcomer");
    TapAndShoot("info", "league-info", 1.5);
    Tap("ok");
    Tap("tabBattle");
    TapAndShoot("settings", "settings");
    TapAndShoot("privacy", "settings-privacy-address", 1);
    // The first tap closes the privacy sheet and the second the settings beneath it, so their
    // order cannot be swapped.
    Tap("ok");
    Tap("close");
    TapAndShoot("ladder", "ladder-foot", 2);
    Scroll(200);
    Shot("ladder-scrolled", 1);
}

TEST_F(LobbyGallery, TabsOfAChampion) {
    // All the stored figures are set before EnterLobby, whose restart is what brings them into the
    // game.
    SetPref("progress-coins", kSixDigits);
    SetPref("progress-trophy", 1300);
    SetPref("inventory-hintCount", kSixDigits);
    StoreHistory();
    EnterLobby();
    TapAndShoot("profile", "profile");
    TakeWidestName();
    Shot("profile-widest");
    TapAndShoot("editAvatar", "profile-avatars");
    // One close for the avatars and one for the profile, which leaves the lobby itself for the
    // next picture.
    Tap("close");
    Tap("close");
    Shot("lobby-widest", 1.5);
    TapAndShoot("tabHistory", "history-full");
    // This is the last of the stored battles, the one with the two special puzzles. The tap on
    // next after it leads to the second of them, the one with coins.
    TapAndShoot("battle13", "history-review", 1.5);
    TapAndShoot("next", "history-review-coins", 1.5);
    Tap("close");
    FillLeague();
    // The player gains trophies in the same week as the others, so that it has a place among them.
    // Entering the lobby anew then lets the boards load with everyone on them.
    DI::di().economyManager->AddReward({{.trophy = 30}});
    EnterLobby();
    TapAndShoot("tabLeague", "league-week");
    TapAndShoot("world", "league-world");
    Tap("tabBattle");
    TapAndShoot("ladder", "ladder-midway", 2);
}

using AloneGallery = Gallery<VeteranTest>;

// With no server, bots fill the boards, and a milestone reached in a battle is claimed on its result screen.
TEST_F(AloneGallery, TheBoardsAndAMilestoneOfAPlayerAlone) {
    // Ten trophies put the player just short of a milestone, so a single battle is enough to reach
    // it.
    SetPref("progress-trophy", 10);
    StartInLobby();
    Tap("play");
    BattlePlayer(Drive()).PlayBattle();
    WaitForText("You have cleared a Milestone!", 60);
    Shot("result-milestone", 1.5);
    Tap("claim");
    Tap("home");
    OpenTab("tabLeague");
    WaitForText("Ends in");
    Shot("league-rivals", 1.5);
    TapAndShoot("world", "league-world-rivals", 1.5);
}

// A game closed in a battle: the next start says so, and the history holds it as not finished.
TEST_F(AloneGallery, ABattleThatTheGameClosedOn) {
    // The eight battles played so far, the tutorial's two among them, which the history leaves out.
    for (int number = 0; number < 8; ++number) {
        SetPref(fmt::format("history-battle-{}", number),
                DumpJson(BattleHistory{true, number, {.username = "Otto", .dp = "Otto"}, {}}));
    }
    SetPref("history-battleMin", 0);
    // The highest number is 7, so the battle played next is stored as number 8, which is the
    // button tapped at the end.
    SetPref("history-battleMax", 7);
    StartInLobby();
    Tap("play");
    BattlePlayer(Drive()).PlayPuzzle(Answer::Right);
    // One puzzle is answered by now and others remain, so the game stops in the middle of a
    // battle. Start then takes up what was stored.
    Kill();
    Start();
    // After the day's pack, which has the lobby first.
    Tap("close");
    WaitForText("Battle Not Finished");
    Step(0.5);  // the veil behind it settles
    Shot("lobby-battle-not-finished");
    Tap("ok");
    OpenTab("tabHistory");
    Shot("history-not-finished");
    TapAndShoot("battle8", "history-review-not-finished", 1.5);
}

// A step and an arena passed in one battle: the ladder opens by itself and hands out both.
TEST_F(LobbyGallery, TheLadderHandsOutItsRewards) {
    SetPref("progress-trophy", 70);
    EnterLobby();
    // The count rises from 70 to 80 and then to 100, in two calls, so the step and the arena are
    // each passed and each has a reward waiting. They are claimed in that order, one after the
    // other.
    for (const int trophies : {80, 100}) DI::di().economyManager->SetTrophyTo(trophies, true, false);
    WaitForButton("claim");
    Shot("ladder-reward-step", 1.5);
    Tap("claim");
    WaitForText("You have unlocked an Arena!", 60);
    Shot("ladder-reward-arena", 1.5);
    Tap("claim");
    Shot("ladder-reward-after", 2);
}

TEST_F(LobbyGallery, PopupsAndToasts) {
    using namespace PopupModels;
    const BaseCombinedEconomyModel plenty{{kSixDigits}, {25, 3, 3}};
    EnterLobby();
    ShootPopup("popup-reward", PopupType::RewardFeedback,
               RewardPopup(plenty, "AWESOME!", "Here is your reward", {}));
    ShootPopup("popup-auto-claim", PopupType::AUTO_CLAIM_REWARD,
               AutoClaimRewardPopup({{50}}, "WELL DONE!", "Here is your reward", {}));

    ShootPopup("popup-choice", PopupType::GENERAL,
               PopupModels::GeneralPopup("A newer version is ready.", {{"Update", {}}, {"Later", {}}},
                                         "New Update Available!"));
    ShootPopup("popup-message", PopupType::MESSAGE_ONE_BUTTON,
               MessagePopupOneButtonModel{"Sorry", "The match link is invalid.", {}, "OK"});
    // Both popups about a changed server draw on this one refusal, through ExplainRefusal and
    // WhyRefused. The pictures so show the wording that the game itself puts together, at the
    // length it takes with a whole fingerprint.
    const ServerTrust::Refusal refusal{
        .host = "192.168.1.20",
        .offered =
            "3F:A2:91:0C:5E:77:D4:18:B6:29:E0:4A:C3:71:8D:F5:06:BB:12:9E:47:D0:6A:C8:21:F3:5B:84:E9:0D:73:AC",
        .pinsFile = "~/.local/share/torvik/known-servers"};
    ShootPopup("popup-server-changed", PopupType::SERVER_CHANGED,
               MessagePopupOneButtonModel{"Server Changed", ExplainRefusal(refusal), {}, "OK"});
    ShootPopup(
        "popup-battle-unfinished", PopupType::BATTLE_UNFINISHED,
        MessagePopupOneButtonModel{"Battle Not Finished",
                                   "The game lost touch with the battle's server, so this battle could "
                                   "not be finished. It is in your history as not finished.\nIts entry "
                                   "fee of 100 coins is not given back.",
                                   {},
                                   "OK"});
    const OfflineReason why = WhyRefused(refusal);
    ShootPopup("popup-offline-server-changed", PopupType::NO_NETWORK,
               OfflinePopupModel{{}, "Try Again", why.header, why.message});
    EventsModel::SHOW_BOTTOM_TOASTER.Raise("Complete first 2 battles to play with a friend !!");
    Shot("toast-bottom");
    // Two seconds let this toast leave, so that it does not lie over the next one.
    Step(2);
    EventsModel::SHOW_NATIVE_TOASTER.Raise("No internet connection");
    // The coins arrive while the toast is up, so one picture holds them both.
    DI::di().economyManager->AddCoins(250, true, true);
    Shot("toast-native");
    Step(2);
    // The network goes last because nothing in this test turns it on again.
    SetNetwork(false);
    TapAndShoot("tryAgain", "reconnecting");
}

using SoloGallery = Gallery<VeteranTest>;

// Without a shared server the same button that opens the choice of levels in a live game brings up
// an explanation instead.
TEST_F(SoloGallery, AFriendNeedsASharedServer) {
    EnterLobby();
    TapAndShoot("friendly", "popup-friend-needs-server");
}

TEST_F(LobbyGallery, DeveloperPanels) {
    // The environment has to be chosen before the restart in EnterLobby, as the buttons for these
    // panels are looked for right after it.
    options.environment = Environment::Staging;
    EnterLobby();
    TapAndShoot("cheats", "developer-cheats");
    TapAndShoot("serverTime", "developer-clock");
    // Starting over clears the panels opened so far and brings the lobby's own buttons back within
    // reach.
    EnterLobby();
    TapAndShoot("devInfo", "developer-info");
}

TEST_F(LobbyGallery, OffTheRoad) {
    EnterLobby();
    // These scenes are loaded directly, as the usual way through the game does not lead to them.
    // What else is pictured depends on the text and buttons that a scene turns out to have, so a
    // new one can simply be added, though not at the end.
    for (const char* scene : {"IntroScene", "PieceUnlockScene", "JourneyPopupScene", "LevelSelectScene",
                              "BadgeLadderScene", "EntryFeeScene", "SoundSettings", "RewardsChest"}) {
        Drive().Load(scene);
        Shot(fmt::format("aside-{}", scene), 2.8);
        if (HasText("Your Badge"))
            ShootPopup("aside-promotion", PopupType::BADGE_PROMOTION, BadgePromotionModel{{{500}}, "BM_1"});
        if (HasButton("boosters")) TapAndShoot("boosters", "aside-boosters");
        if (HasButton("channels")) TapAndShoot("channels", "aside-channels");
    }
    // The last scene of the list, RewardsChest, is still open here, and its chest is tapped next.
    // Another scene put after it would leave nothing to tap.
    OndrixUtils::Journey().xpModel.AddXp(120);
    Tap("chest");
    WaitForButton("continue");
    Shot("aside-xp", 3);
}

}  // namespace
}  // namespace torvik
