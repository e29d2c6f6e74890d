// Whatever the lobby has to show, and whatever the player and the network do meanwhile, Play can be reached.
#include <bitset>
#include <random>

#include "core/DI.h"
#include "economy/EconomyManager.h"
#include "engine/scene/Scenes.h"
#include "lobby/menu/MainMenuScene.h"
#include "online/client/NakamaClient.h"
#include "support/Json.h"
#include "tests/harness/Veteran.h"

namespace torvik {
namespace {

using namespace std::chrono_literals;

// These values index both the bitset and kSigns, so a new feature needs a row in that table at the
// same position. kFeatureCount has to stay last, since it sizes both.
enum Feature { kLadder, kOffer, kGift, kLeague, kMarketing, kFeatureCount };
using Features = std::bitset<kFeatureCount>;

struct Sign {
    const char* name;
    const char* text;
};
// NoteWhatShows recognises a feature by a label that ends with this text. The first string only
// serves the names of the test cases.
constexpr Sign kSigns[kFeatureCount] = {{"Ladder", "You have unlocked an Arena!"},
                                        {"Offer", "Yours only once!"},
                                        {"Gift", "Pick a box!"},
                                        {"League", "Weekly Tournament Reward!"},
                                        {"Prize", "You Won a Prize!"}};

enum class Manner { Patient, LosingTheNetwork, Restless };
using Visit = std::tuple<int, Manner>;

// Set bits become suffixes, lowest bit first: features 5 has bits 0 and 2, so the patient visit is
// called Patient_Ladder_Gift.
std::string NameOf(const testing::TestParamInfo<Visit>& visit) {
    const auto [features, manner] = visit.param;
    // The manner's number picks the word, so this array must keep the order of the enum.
    std::string name = std::array{"Patient", "LosingTheNetwork", "Restless"}[static_cast<int>(manner)];
    for (int feature = 0; feature < kFeatureCount; ++feature) {
        if (Features(features)[feature]) name += std::string("_") + kSigns[feature].name;
    }
    return name;
}

class EntrySequence : public VeteranTest, public testing::WithParamInterface<Visit> {
protected:
    static EconomyManager& Wallet() { return *DI::di().economyManager; }

    // Plays a whole session of its own: one trophy is scored, the game is quit, and the clock
    // moves on seven days, so that the next start falls in a later week.
    void ScoreInLastWeeksLeague() {
        LeaveTheBoardsToRealPlayers();
        StartInLobby();
        Wallet().AddTrophy(1, true, false);
        ReachPlay();
        Quit();
        AdvanceClock(7 * 24h);
    }

    // Lays out all that is due before the game starts. The league goes first because it runs and
    // quits a session; the preferences written after it reach the visit under test untouched by
    // that session.
    void Enter() {
        SetPref("progress-trophy", 70);
        if (due[kLeague]) ScoreInLastWeeksLeague();
        quietLobby = false;
        // The stored flags say what is already done, so each is the opposite of what is due.
        SetPref("sys_progressiap-strategy-progress", Json{{"starterPackPurchased", !due[kOffer]}}.dump());
        SetPref("sys_progresslobby-progress", Json{{"dailyRewardTriggered", !due[kGift]}}.dump());
        SetPref("transaction_cd_lobby-progress", "01/01/2200 00:00:00");
        if (due[kMarketing]) {
            EditJson("cloud/Prod/Game-Economy-Set/economy.json",
                     [&](Json& file) { file["marketing_win_ms_key"] = due[kLadder] ? "BM_1" : "BM_0"; });
        }
        Start();
        Step();
        // A milestone and an arena, won just before the lobby opens.
        DI::di().WhenPrerequisitesReady(Action::Unowned([this] {
            // The check runs inside the callback, so it is registered in every case and does
            // nothing when no ladder step is due. The wins of 10 and 20 are added one by one, on
            // top of the 70 trophies stored above.
            if (!due[kLadder]) return;
            for (const int won : {10, 20}) Wallet().AddTrophy(won, true, false);
        }));
        WaitForScene(kLobby);
    }

    void LoseTheNetworkForAWhile() {
        // Looked up before the network goes, because only a prize that was already showing has to
        // be there afterwards.
        const bool wasAtPrize = HasText(kSigns[kMarketing].text);
        SetNetwork(false);
        // The first retry is made while the network is still down; only then does it come back.
        Tap("tryAgain");
        Step(1);
        SetNetwork(true);
        Step(5);
        if (wasAtPrize) EXPECT_TRUE(HasText(kSigns[kMarketing].text)) << "the prize is not lost";
    }

    // Anything but what leaves the lobby or spends its coins.
    void TapAbout(double seconds) {
        // Seeded with the set of due features, so a failing case repeats the same sequence of
        // random numbers.
        std::mt19937 chance(due.to_ulong());
        for (double time = 0; time < seconds; time += 0.25) {
            std::vector<std::string> names = Buttons();
            // MatchesRegex must match the whole name: "tabStore" and "box1" stay, while "play" and
            // "friendly" are dropped.
            std::erase_if(names, [](const std::string& name) {
                return !testing::Value(
                    name,
                    testing::MatchesRegex("tab.*|box.*|claim|close|ladder|gift|offer|shop|settings|profile"));
            });
            // Recorded before the tap, which may close a panel that would then never be counted.
            NoteWhatShows();
            if (!names.empty()) Drive().Tap(names[chance() % names.size()]);
            Step(0.2);
        }
    }

    // True if something has come up that had not before.
    bool NoteWhatShows() {
        // Bits are set and never cleared, so this can return true at most five times in a visit.
        // The loop in AnswerEverything that cuts the network relies on that to end.
        const Features before = seen;
        for (const std::string& text : Texts()) {
            for (int feature = 0; feature < kFeatureCount; ++feature) {
                if (text.ends_with(kSigns[feature].text)) seen.set(feature);
            }
        }
        return seen != before;
    }

    // False if there is nothing to answer.
    bool AnswerWhatShows() {
        // The order is the priority: find_first_of takes the first of these names that is on
        // screen. A gift puts its box in front, and the battle tab comes last, as a way back from
        // another tab.
        std::vector<std::string> ways{"claim", "ok", "close"};
        if (HasText(kSigns[kGift].text)) ways.insert(ways.begin(), "box1");
        const std::vector<std::string> buttons = Buttons();
        // Play on screen means that nothing covers the lobby. If it is absent and no way is found
        // either, the result is still true, so such a look does not count as quiet.
        if (std::ranges::count(buttons, "play") > 0) return false;
        ways.emplace_back("tabBattle");
        if (const auto way = std::ranges::find_first_of(ways, buttons); way != ways.end()) Drive().Tap(*way);
        return true;
    }

    // Ends after six quiet looks in a row, 1.5 seconds at 0.25 each, since one panel may follow
    // another after a pause. Any answer starts the count again. The limit of 240 looks turns an
    // endless wait into a failure that prints the texts on screen.
    void AnswerEverything(Manner manner) {
        for (int looks = 0, quietLooks = 0; quietLooks < 6; ++looks) {
            ASSERT_LT(looks, 240) << "a dead end at " << testing::PrintToString(Texts());
            Step(0.25);
            while (NoteWhatShows() && manner == Manner::LosingTheNetwork) LoseTheNetworkForAWhile();
            // The scene is searched only once Play is on screen, because && stops at the first
            // false.
            const bool isQuiet = !AnswerWhatShows() && Scenes::FindComponent<MainMenuScene>()->IsSettled();
            quietLooks = isQuiet ? quietLooks + 1 : 0;
        }
    }

    const Features due = std::get<0>(GetParam());
    Features seen;
};

TEST_P(EntrySequence, ShowsAllThatIsDueAndEndsWithPlay) {
    const Manner manner = std::get<1>(GetParam());
    Enter();
    // With nothing due no sign would ever come up to trigger the cut, so it is made once here.
    if (manner == Manner::LosingTheNetwork && due.none()) LoseTheNetworkForAWhile();
    if (manner == Manner::Restless) TapAbout(20);
    // A fatal assertion in a helper leaves only that helper, so it has to be passed on here.
    ASSERT_NO_FATAL_FAILURE(AnswerEverything(manner));

    // The restless may open a panel that is not due, or close one unread.
    if (manner != Manner::Restless) EXPECT_EQ(seen, due);
    // These two hold for the restless as well: neither may be missed, nor show without being due.
    EXPECT_EQ(seen[kLeague], due[kLeague]);
    EXPECT_EQ(seen[kMarketing], due[kMarketing]);
    EXPECT_EQ(Wallet().coins(), Wallet().totalCoins()) << "every reward can be spent";
    EXPECT_EQ(log.Count("Can't display popup"), 0);
    EXPECT_TRUE(sounds.IsLooping("bg_loop"));
    EXPECT_TRUE(HasButton("shop"));
    const int lines = log.Count("IsPrerequisitesReady");
    Step(0.2);
    EXPECT_EQ(log.Count("IsPrerequisitesReady"), lines) << "an idle lobby does not fill the log";

    Tap("tabHistory");
    EXPECT_FALSE(HasButton("play")) << "the tabs work again";
    Tap("tabBattle");
    Tap("play");
    WaitForScene(kMatchmaking);
}

// All 32 sets of five features, each in three manners, make 96 cases.
INSTANTIATE_TEST_SUITE_P(Every, EntrySequence,
                         testing::Combine(testing::Range(0, 1 << kFeatureCount),
                                          testing::Values(Manner::Patient, Manner::LosingTheNetwork,
                                                          Manner::Restless)),
                         NameOf);

}  // namespace
}  // namespace torvik
