/*
 * Follows the remote configuration to the files it names and checks that they can be read, agree
 * with each other and form a journey that can be played through. One fixture resolves names to
 * files, and the other builds on it by merging a shipped journey over the default script. The
 * journey tests run for four journeys and walk from node to node by name, since a reference in the
 * script is plain text.
 */
#include <gmock/gmock.h>

#include "backend/content/ContentFolder.h"
#include "core/MatchWideState.h"
#include "core/config/FeatureSwitchManager.h"
#include "match/config/BoosterConfigModel.h"
#include "match/journey/JourneyProgress.h"
#include "match/journey/JourneyRules.h"
#include "match/journey/script/DefaultScript.h"
#include "match/journey/script/IniDataParser.h"
#include "match/journey/script/JourneyKeys.h"
#include "match/rules/BattleLists.h"
#include "support/Json.h"
#include "support/Paths.h"
#include "tests/content/PuzzleChecks.h"

namespace torvik {
namespace {

using namespace JourneyKeys;

struct CloudFiles : testing::Test {
    // The file that the remote configuration names in that field of its experiment.
    std::string Named(std::string_view folder, std::string_view field,
                      std::string_view environment = "Prod") const {
        // The experiment set is JSON stored as text inside the JSON, hence the second parse.
        const Json names =
            ParseJson(content.RemoteConfig("server.json").at("ExperimentConfigSet").get<std::string>());
        return content.CloudFile(
            fmt::format("{}/{}/{}", environment, folder, names.at(field).get<std::string>()));
    }

    Json Features(const std::string& overlay) const {
        const std::string name = content.RemoteConfig(overlay).at("Features");
        return ParseJson(content.CloudFile("Prod/Feature-Switch-Set/" + name));
    }

    backend::ContentFolder content{ProjectFolder() / "content"};
};

// A misspelt member would be ignored without a word.
template <class Record>
Record ReadStrictly(const Json& file) {
    // Writing the record out again keeps the members it knows, so a member of the file that is
    // absent here was dropped in reading.
    const Json known = file.get<Record>();
    for (const auto& member : file.items()) EXPECT_TRUE(known.contains(member.key())) << member.key();
    return file.get<Record>();
}

TEST_F(CloudFiles, EveryNamedFileIsServedInBothEnvironments) {
    const std::pair<const char*, const char*> files[] = {{"Player-Journey-Set", "journey"},
                                                         {"Game-Economy-Set", "economy"},
                                                         {"Iap-Config-Set", "iapConfig"},
                                                         {"Milestone-Set", "milestone"},
                                                         {"Booster-Config-Set", "booster"}};
    for (const auto& [folder, field] : files)
        EXPECT_EQ(Named(folder, field, "Staging"), Named(folder, field));
}

// In-process nobody else can come: there is no wait for an opponent, no friend to invite, and the bot's
// battle is not a free consolation.
TEST_F(CloudFiles, OnlyTheWaitTheBotsFeeAndTheSharedServerDifferInProcess) {
    Json solo = Features("in-process.json");
    const auto switches = ReadStrictly<FeatureSwitchModel>(solo);
    EXPECT_EQ(switches.maxMMTime, 0);
    EXPECT_TRUE(switches.botBattleFeeEnabled);
    EXPECT_FALSE(switches.sharedServer);
    const auto shared = Features("server.json").get<FeatureSwitchModel>();
    EXPECT_FALSE(shared.botBattleFeeEnabled);
    EXPECT_TRUE(shared.sharedServer);
    // Undoes the expected differences, so that whatever is left must match. The server's file
    // therefore has to carry the default wait and leave the other two switches out.
    solo["maxMMTime"] = FeatureSwitchModel().maxMMTime;
    solo.erase("botBattleFeeEnabled");
    solo.erase("sharedServer");
    EXPECT_EQ(solo, Features("server.json"));
}

TEST_F(CloudFiles, TheBattleWithNoTimerOffersRetryAndHint) {
    const auto features = Features("server.json").get<FeatureSwitchModel>();
    const auto boosters = ReadStrictly<BoosterConfigModel>(ParseJson(Named("Booster-Config-Set", "booster")));
    EXPECT_TRUE(features.retryEnabled && features.hintsEnabled &&
                features.IsFreeMatch(features.noTimerMatch));
    // Arena 1 at the latest, or a player could reach that battle with the boosters still locked.
    EXPECT_LE(std::max(boosters.retryUnlockedAtArena, boosters.hintUnlockedAtArena), 1);
}

struct ShippedJourney : CloudFiles, testing::WithParamInterface<const char*> {
    // The default script is already in the member when this body runs, so the shipped journey is
    // laid over it and the tests see the two combined.
    ShippedJourney() {
        script.Merge(Kestrin::IniDataParser().Parse(Named("Player-Journey-Set", GetParam())));
    }

    std::vector<std::string> ModesOf(const PropertyCollection& battle) const {
        std::vector<std::string> modes;
        for (const std::string& name : battle.List(arrQuestionSymLinks))
            modes.push_back(script.Item(name).Text(strMode));
        return modes;
    }

    IniData script = Kestrin::IniDataParser().Parse(kDefaultJourneyScript);
};

TEST_P(ShippedJourney, EveryReferenceLeadsToANode) {
    EXPECT_NO_THROW(CheckJourneyScript(script));
    for (const auto& section : script.Sections.All()) {
        for (const auto& [key, value, comments] : section.Properties) {
            SCOPED_TRACE(section.Name + " " + key);
            // Translating throws on a value that is no yes or no, so each flag in the script is
            // tried here.
            if (key.starts_with("bool") || key == markFtueComplete) {
                EXPECT_NO_THROW(OndrixUtils::TranslateConfigBoolToRealBool(value));
            }
            // References are told by the names of their keys. An empty one is allowed, but each
            // name in a filled one must find a node.
            const bool isReference = key.find("NextNode") != key.npos || key.starts_with("actPlayer") ||
                                     key == arrQuestionSymLinks || key == JourneyStartPoint;
            if (!isReference || value.empty()) continue;
            for (const std::string& name : section.Properties.List(key)) EXPECT_TRUE(script.Item(name));
        }
    }
}

TEST_P(ShippedJourney, EveryAnswerOfTheWelcomeEndsAtTheTutorial) {
    // Grows while it is walked: a conversation adds the targets of its answers and a tutorial
    // battle adds nothing, so the walk ends once all branches have got there.
    std::vector<PropertyCollection> reached = {StartPointOf(script)};
    ASSERT_EQ(reached[0].Text(NodeType), NodeTypes::NPCConversation);
    for (std::size_t index = 0; index < reached.size(); ++index) {
        // A circle would keep adding nodes, so twenty is the limit for all branches together.
        ASSERT_LT(index, 20u) << "the conversation goes round in a circle";
        // A copy, as push_back below may move the vector's elements.
        const PropertyCollection node = reached[index];
        if (node.Text(NodeType) == NodeTypes::FTUEBattle) continue;
        ASSERT_EQ(node.Text(NodeType), NodeTypes::NPCConversation);
        EXPECT_NE(node.Text(strPlayerResponseText1), "");
        for (const std::string answer : {"1", "2", "3"}) {
            if (node.Item("strPlayerResponseText" + answer) == "") continue;
            reached.push_back(script.Item(node.Text("actPlayerResponseTargetNode" + answer)));
        }
    }
}

TEST_P(ShippedJourney, FiveBattlesTeachInTurnAndThenOneRepeats) {
    const auto features = Features("server.json").get<FeatureSwitchModel>();
    std::vector<PropertyCollection> battles;
    PropertyCollection node = script.Item(NodeNames::FirstBattle);
    // Battles are followed by the win branch, and loss and draw must lead to the same node, so the
    // outcome does not change what comes next. After the loop, node is what follows the last
    // battle.
    for (int number = 1; number <= features.maxOppBehaviour; ++number) {
        ASSERT_EQ(node.Text(NodeType), NodeTypes::Torvik);
        EXPECT_EQ(ParseMatchDataAndValidateIfSane(node).arrQuestionSymLinks.size(), number <= 2 ? 3u : 5u);
        EXPECT_EQ(node.Text(NextNodeOnLoss), node.Text(NextNodeOnWin));
        EXPECT_EQ(node.Text(NextNodeOnDraw), node.Text(NextNodeOnWin));
        battles.push_back(node);
        node = script.Item(node.Text(NextNodeOnWin));
    }
    ASSERT_EQ(battles.size(), 5u);
    EXPECT_TRUE(script.Item(battles[0].List(arrQuestionSymLinks)[0]).Contains(handPointerMove));
    // The battle number counts from 1 and needs the - 1, while the puzzle number serves as an
    // index from 0.
    const auto multipliers = battles.at(features.multiplierFTUEBattelNumber - 1).List(arrScoreMultipliers);
    EXPECT_GT(std::stof(multipliers.at(features.multiplierFTUEPuzzelNumber)), 1);
    EXPECT_THAT(ModesOf(battles[2]), testing::Contains("CoinPickup"));
    EXPECT_THAT(ModesOf(battles[3]), testing::Contains("MateIn2"));

    // What follows the fifth battle carries the completion mark and passes on by its default
    // branch to a battle that leads back to itself whatever the outcome.
    EXPECT_TRUE(OndrixUtils::TranslateConfigBoolToRealBool(node.Item(markFtueComplete)));
    const PropertyCollection endless = script.Item(node.Text(DefaultNextNode));
    EXPECT_EQ(endless.Text(NodeType), NodeTypes::Torvik);
    EXPECT_NO_THROW(ParseMatchDataAndValidateIfSane(endless));
    for (const auto key : {NextNodeOnWin, NextNodeOnLoss, NextNodeOnDraw})
        EXPECT_EQ(endless.Text(key), endless.NodeName());
}

TEST_P(ShippedJourney, EveryPuzzleAndPointerTellsTheTruth) {
    for (const auto& section : script.Sections.All()) {
        for (const std::string& name : section.Properties.List(arrQuestionSymLinks)) {
            const PropertyCollection puzzle = script.Item(name);
            ExpectTruthful(puzzle);
            if (const auto pointer = puzzle.Item(handPointerMove)) {
                const bool isCoins = puzzle.Text(strMode) == "CoinPickup";
                // The pointer must show the first move of the solution: a coin puzzle has it at
                // the front of its winning moves, a mate at the front of its legal moves.
                EXPECT_EQ(pointer, puzzle.List(isCoins ? strCSVWinningMoveLAN : strLegalMovesLAN).front())
                    << name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedJourney,
                         testing::Values("journey", "journeyEasy", "journeyMedium", "journeyHard"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace torvik
