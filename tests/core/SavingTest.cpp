/*
 * Checks what is kept between runs, from single preferences and whole records to XP, levels and
 * unlocked pieces, and how odd stored values are read. Tests write through a saver or straight
 * into the preference store and read back through the other. Progress tests load the saved values
 * first, change the working copy, then save it.
 */
#include "core/saving/Progress.h"
#include "core/saving/ProgressSaver.h"
#include "match/journey/JourneyProgress.h"
#include "platform/device/Device.h"
#include "tests/core/BareEngine.h"

namespace torvik {
namespace {

using namespace OndrixUtils;
using Saving = BareEngine;

TEST_F(Saving, AFreshInstallationAndOddValuesReadAsTheirDefaults) {
    ProgressSaver saver;
    EXPECT_EQ(saver.Coins(), -1);
    EXPECT_EQ(saver.Level(), 1);
    EXPECT_EQ(saver.CurrNode(), std::nullopt);
    EXPECT_TRUE(saver.IsFirstMatch());
    saver.SetIsFirstMatch(false);
    // The stored number is the reverse of the question: 1 means the first match is over.
    EXPECT_EQ(PreferenceStore::GetInt("progress-firstMatch"), 1);

    // These values are present but of a wrong kind or out of range. Their readers fall back
    // without throwing: text in place of coins gives -1, and 2 does not count as a true flag.
    PreferenceStore::SetString("progress-coins", "plenty");
    PreferenceStore::SetInt("progress-ftueComplete", 2);
    PreferenceStore::SetInt("ProgressMs", 4);
    EXPECT_EQ(saver.Coins(), -1);
    EXPECT_FALSE(saver.IsFtueComplete());
    EXPECT_EQ(saver.MsProgress(), std::pair(1, 0));

    PreferenceStore::SetString("player-expertise", "hArD");
    EXPECT_EQ(saver.PlayerExpertise(), ExpertiseLevel::HARD);
    PreferenceStore::SetString("player-expertise", "expert");
    EXPECT_EQ(saver.PlayerExpertise(), ExpertiseLevel::NOT_DETERMINED);
}

TEST_F(Saving, TheStartVersionOutlivesUpdates) {
    Platform::Current().device->appVersion = "0.9.0";
    // Constructing a saver is enough to record the version; the one built after the update leaves
    // it alone.
    const ProgressSaver first;
    Platform::Current().device->appVersion = "2.0.0";
    EXPECT_EQ(ProgressSaver().StartAppVersion(), "0.9.0");
}

TEST_F(Saving, AnExpirableRecordLivesOneCooldownFromItsFirstSave) {
    ExpirableProgress<std::vector<int>> opened("boxes", {.key = "daily", .hours = 2});
    opened.UpdateData({1});
    SetClock("04/06/2025 13:59:00");
    // This save replaces the data but not the expiry time. Had it restarted the two hours, the
    // record would last until 15:59 and not read as empty one minute later. Expiry hides the data
    // only, as the stored text stays.
    opened.UpdateData({1, 2});
    EXPECT_THAT(opened.data(), testing::ElementsAre(1, 2));

    SetClock("04/06/2025 14:00:00");
    EXPECT_THAT(opened.data(), testing::IsEmpty());
    EXPECT_EQ(PreferenceStore::GetString("sys_progressboxes"), "[1,2]");
}

TEST_F(Saving, ARecordReadsABlankAsFreshAndThrowsAtGarbage) {
    Progress<std::vector<int>> record("list");
    SystemProgressSaver::SaveData("list", " ");
    EXPECT_THAT(record.data(), testing::IsEmpty());
    SystemProgressSaver::SaveData("list", "[1,");
    EXPECT_THROW(record.data(), Json::exception);
}

TEST_F(Saving, XpIsSavedTogetherWithItsLevel) {
    using enum TorvikMatchEndState;
    struct Case {
        std::pair<int, int> levelAndXp;
        TorvikMatchEndState outcome;
        std::pair<int, int> saved;
    };
    ProgressSaver& saver = *DI::di().progressSaver;
    for (const Case& test :
         {Case{{2, 0}, PlayerLost, {2, 10}}, Case{{2, 0}, Draw, {2, 25}}, Case{{2, 0}, Abandoned, {2, 16}},
          Case{{2, 90}, PlayerWon, {3, 40}}, Case{{10, 990}, PlayerWon, {10, 110}}}) {
        saver.SetLevel(test.levelAndXp.first);
        saver.SetXp(test.levelAndXp.second);
        // The saved values must be loaded before the match is added, or a case would build on the
        // result of the one before. A win at level 2 with 90 XP carries over to level 3 with 40;
        // at level 10 the XP goes from 990 to 110 and the level stays.
        UpdateFromProgressSaver();
        AddXPPointsForMatch(test.outcome);
        SaveProgressExceptNode();
        EXPECT_EQ(std::pair(saver.Level(), saver.Xp()), test.saved);
    }
}

TEST_F(Saving, ProgressNeverGoesBackAndTheTutorialEndsOnce) {
    ProgressSaver& saver = *DI::di().progressSaver;
    UpdateFromProgressSaver();
    saver.SetMatchCount(12);
    saver.SetLevel(3);
    // The saver is now ahead of the values loaded above, and saving must not overwrite its 12 and
    // 3 with lower ones.
    SaveProgressExceptNode();
    EXPECT_EQ(saver.MatchCount(), 12);
    EXPECT_EQ(saver.Level(), 3);

    int endings = 0;
    EventsModel::FTUE_COMPLETE.Subscribe(Action::Unowned([&] { ++endings; }));
    SetFtueComplete();
    SetFtueComplete();
    EXPECT_EQ(endings, 1);
}

TEST(JourneyValues, ReadAsBooleansAndNumbers) {
    for (const char* yes : {" Yes ", "1", "TRUE", "y"})
        EXPECT_TRUE(TranslateConfigBoolToRealBool(yes)) << yes;
    for (const char* no : {"N", "0", "false", "no"}) EXPECT_FALSE(TranslateConfigBoolToRealBool(no)) << no;
    for (const char* bad : {"", "'true'"})
        EXPECT_THROW(TranslateConfigBoolToRealBool(bad), std::runtime_error);
    // An absent value means false, while an empty text throws.
    EXPECT_FALSE(TranslateConfigBoolToRealBool(std::nullopt));
    EXPECT_EQ(NodeStringToLong(""), -1);
    EXPECT_EQ(NodeStringToLong("'42'"), 42);
    EXPECT_THROW(NodeStringToLong("42b"), std::invalid_argument);
}

TEST(UnlockedPieces, AreSharedByBothColoursAndUnlockOnce) {
    PlayerData data;
    EXPECT_THROW(data.IsPieceUnlocked(ChessPieces::Rook_W), std::logic_error);
    data.Initialize();
    data.UnlockPiece(ChessPieces::Rook_B);
    EXPECT_TRUE(data.IsPieceUnlocked(ChessPieces::Rook_W));
    EXPECT_FALSE(data.IsPieceUnlocked(ChessPieces::Queen_W));
    EXPECT_THROW(data.UnlockPiece(ChessPieces::Rook_W), std::logic_error);
}

}  // namespace
}  // namespace torvik
