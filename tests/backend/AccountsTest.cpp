/*
 * Tests accounts through the client's calls: the life of tokens, the rules for names, the checks
 * on metadata and the handling of the database file. A case typically signs in, makes a call and
 * reads the account back to see what really changed. Some go behind the backend and edit its
 * files, then restart it. Others put a new Backend in backend_, and must then renew services_,
 * which was made for the one before.
 */
#include <SQLiteCpp/Database.h>

#include <fstream>

#include "backend/accounts/Sessions.h"
#include "backend/protocol/SelfMetaData.h"
#include "tests/backend/BackendTest.h"

namespace torvik::backend {
namespace {

using AccountsTest = BackendTest;

TEST_F(AccountsTest, TokensExpireAndARefreshTokenServesOnce) {
    const Session first = SignIn("ann");
    const auto socket = Server().NewSocket();
    Await(socket->Connect(first));
    // Moves exactly to the end of the access life, which already counts as expired.
    Jump(Sessions::kAccessLife);
    EXPECT_TRUE(first.HasExpired(clock_.Now()));
    EXPECT_EQ(StatusOf(Server().GetAccount(first)), 401);
    // Zero is not success here but StatusOf's sign that no reply came: the socket opened with the
    // expired session no longer answers.
    EXPECT_EQ(StatusOf(socket->UpdateStatus("Online")), 0);

    const Session second = Await(Server().RefreshSession(first));
    EXPECT_EQ(Await(Server().GetAccount(second)).username, first.username);
    // The token was spent by the refresh above, so the copy in `first` is refused although its
    // time is not up.
    EXPECT_EQ(StatusOf(Server().RefreshSession(first)), 401);
    Jump(Sessions::kRefreshLife);
    EXPECT_EQ(StatusOf(Server().RefreshSession(second)), 401);
}

TEST_F(AccountsTest, DamagedTokensRestoreAsExpired) {
    // Parts that are missing or empty, a negative number, one too large for 64 bits, and a line
    // break. The last begins with 4000000000, which in seconds is long after the test clock's
    // 2031, so its age alone would not condemn it.
    for (const char* token :
         {"", "junk", "..", "-5.A.b", "99999999999999999999.A.b", "4000000000.A.b\r\nX: y"}) {
        EXPECT_TRUE(Server().RestoreSession(token, "r").HasExpired(clock_.Now())) << token;
    }
}

TEST_F(AccountsTest, NoSecretIsStoredAsItIs) {
    const Session session = SignIn("ann");
    Restart();
    std::ostringstream stored;
    for (const auto& file : std::filesystem::directory_iterator(folder_ / "data")) {
        stored << std::ifstream(file.path()).rdbuf();
        // Inserting an empty file sets the stream's fail bit, and everything inserted after that
        // would be silently left out.
        stored.clear();
    }
    // Shows that the files were really read. Without it, finding no secret would prove nothing.
    EXPECT_TRUE(stored.str().find(session.username) != std::string::npos);
    for (const std::string& secret :
         {session.authToken, session.refreshToken, std::string("device-of-ann")}) {
        EXPECT_TRUE(stored.str().find(secret) == std::string::npos) << secret;
    }
}

TEST_F(AccountsTest, NamesAreUniqueAndFourToNineCharacters) {
    Call(SignIn("bob"), Procedure::kChangeUsername, ChangeUsernamePayload{"TAKEN"});
    const Session ann = SignIn("ann");
    std::string current = ann.username;
    // Characters are counted, not bytes: nine "Å" take 18 bytes in UTF-8 and pass. "taken" fails
    // because case does not tell names apart, and five spaces fail although their number would do.
    // The name with a quote must be stored as plain text and not run as SQL.
    const std::vector<std::pair<std::string, bool>> cases{
        {"ANN", false},   {"ANNA", true},    {"ANNABELLE", true}, {"ANNABELLE2", false}, {"taken", false},
        {"plyr1", false}, {"AN\nNA", false}, {"     ", false},    {"ÅÅÅÅÅÅÅÅÅ", true},   {"';DROP--", true},
    };
    for (const auto& [name, isAllowed] : cases) {
        EXPECT_EQ(Call(ann, Procedure::kChangeUsername, ChangeUsernamePayload{name}).at("success"), isAllowed)
            << name;
        if (isAllowed) current = name;
        // After a refusal this is still the last name that was allowed.
        EXPECT_EQ(Await(Server().GetAccount(ann)).username, current);
    }
}

// Each a name that the board would show as blank, hide, or let pass for another player's.
TEST_F(AccountsTest, ANameIsRefusedThatCannotBeSeenOrToldApartFromATakenOne) {
    const Session bob = SignIn("bob");
    for (const char* name : {"ECBC", "ÉÉÉÉ", "PAYPAL"}) {
        EXPECT_EQ(Call(SignIn(name), Procedure::kChangeUsername, ChangeUsernamePayload{name}).at("success"),
                  true);
    }
    // Zero-width spaces, blank Hangul fillers, a mark that reverses the direction of text,
    // padding, Cyrillic letters shaped like Latin ones, other case, and an accent written as a
    // separate character. The last starts with a Cyrillic letter and imitates the names that the
    // server gives out.
    for (const char* name :
         {"\u200B\u200B\u200B\u200B", "\u3164\u3164\u3164\u3164", "AB\u202ECD", "  ECBC  ", "ЕСВС", "есвс",
          "ecbc", "éééé", "E\u0301E\u0301E\u0301E\u0301", "РАYРАL", "РLYR1234"}) {
        EXPECT_EQ(Call(bob, Procedure::kChangeUsername, ChangeUsernamePayload{name}).at("success"), false)
            << name;
        EXPECT_THAT(Await(Server().GetAccount(bob)).username, testing::StartsWith("PLYR"));
    }
    // So the game's check finds the taken name.
    const std::vector<User> found =
        Await(Server().GetUsers(bob, {}, {"ЕСВС", "ＥＣＢＣ", "\u200B\u200B\u200B\u200B"}));
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].username, "ECBC");

    // In capitals "ß" becomes "SS", so six characters are stored as seven. "Strasse" then comes to
    // the same name, which is no clash because bob holds it himself.
    EXPECT_EQ(Call(bob, Procedure::kChangeUsername, ChangeUsernamePayload{"straße"}).at("success"), true);
    EXPECT_EQ(Await(Server().GetAccount(bob)).username, "STRASSE");
    EXPECT_EQ(Call(bob, Procedure::kChangeUsername, ChangeUsernamePayload{"Strasse"}).at("success"), true);
}

TEST_F(AccountsTest, NamesFromBeforeTheseRulesAreCheckedAtTheStart) {
    const std::vector<std::pair<Session, std::string>> players{
        {SignIn("ann"), "ECBC"}, {SignIn("bob"), "ЕСВС"}, {SignIn("cat"), "\u200B\u200B\u200B\u200B"}};
    {
        SQLite::Database database(folder_ / "data/backend.db", SQLite::OPEN_READWRITE);
        // Without these rows the names look as if they had been stored before the rules, and the
        // next start has to work the keys out again.
        database.exec("DELETE FROM name_keys");
        for (const auto& [session, name] : players) {
            SQLite::Statement rename(database, "UPDATE accounts SET username = ? WHERE username = ?");
            rename.bind(1, name);
            rename.bind(2, session.username);
            rename.exec();
        }
    }
    // The connection above is closed by now. Of the two names that look alike, the account that
    // signed in first keeps its own, while the invisible one is replaced.
    Restart();
    const auto nameOf = [&](std::size_t player) {
        return Await(Server().GetAccount(players[player].first)).username;
    };
    EXPECT_EQ(nameOf(0), "ECBC");
    EXPECT_THAT(nameOf(1), testing::StartsWith("PLYR"));
    EXPECT_THAT(nameOf(2), testing::StartsWith("PLYR"));
    // Refused only if the start has entered ann's name among the taken ones again.
    EXPECT_EQ(Call(players[2].first, Procedure::kChangeUsername, ChangeUsernamePayload{"ecbc"}).at("success"),
              false);
}

TEST_F(AccountsTest, GivenNamesStayWithinNineCharactersWhenTheDigitsRunOut) {
    // Takes PLYR00000 to PLYR99999, all 100,000 names with five digits, so a new account needs a
    // letter in its name to stay within nine characters.
    SQLite::Database(folder_ / "data/backend.db", SQLite::OPEN_READWRITE)
        .exec(
            "INSERT INTO accounts(id, device_hash, username, metadata) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99999) "
            "SELECT 'id' || i, 'hash' || i, printf('PLYR%05d', i), '{}' FROM n");
    for (const char* device : {"ann", "bob", "cat"}) {
        EXPECT_THAT(SignIn(device).username, testing::MatchesRegex("PLYR[0-9A-Z]{5}")) << device;
    }
}

TEST_F(AccountsTest, BadMetadataChangesNothing) {
    const Session ann = SignIn("ann");
    // Gives the account values of its own, so that a bad payload that was partly applied would
    // show.
    Call(ann, Procedure::kUpdateMetadata, SelfMetaData{.economy = {10, 20}});
    const std::string before = Await(Server().GetAccount(ann)).metadata;
    // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits. 2147483647 does fit a signed
    // 32-bit number and is still refused, so the limits are narrower than the type.
    for (const char* payload :
         {"{", "[]", R"({"economy": {"coin": "many"}})", R"({"economy": {"trophy": -2}})",
          R"({"economy": {"coin": 4294967297}})", R"({"economy": {"trophy": 2147483647}})",
          R"({"progress": {"arena": 2147483647}})",
          R"({"profile": {"dp": "an avatar id that goes on and on and on"}})"}) {
        EXPECT_EQ(StatusOf(Server().Rpc(ann, Procedure::kUpdateMetadata, payload)), 400) << payload;
    }
    EXPECT_EQ(Await(Server().GetAccount(ann)).metadata, before);
    EXPECT_EQ(StatusOf(Server().Rpc(ann, "no_such_procedure", "")), 404);
    EXPECT_EQ(StatusOf(Server().AuthenticateDevice("")), 400);
}

TEST_F(AccountsTest, TheDatabaseIsItsOwnersAloneInAnyFolder) {
    namespace fs = std::filesystem;
    const fs::path open = folder_ / "open";
    fs::create_directories(open);
    fs::permissions(open, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    // The same folder comes twice because the loop loosens the files' permissions at the end of a
    // round, and the second backend has to tighten them again. The third folder does not exist
    // yet.
    for (const fs::path& data : {open, open, folder_ / "new/deeper"}) {
        backend_ = std::make_shared<Backend>(BackendOptions{.dataFolder = data, .serverKey = kKey}, clock_);
        services_ = NewServices();
        SignIn("ann");
        // Counted while the backend is running, since SQLite removes the log and the shared memory
        // when the last connection closes.
        std::size_t files = 0;
        for (const auto& entry : fs::directory_iterator(data)) {
            EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
            // As an earlier copy of the server left them, for the next run.
            fs::permissions(entry, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
            ++files;
        }
        EXPECT_EQ(files, 3U) << "the database, its log and its shared memory";
    }
    EXPECT_EQ(fs::status(folder_ / "new/deeper").permissions(), fs::perms::owner_all);
    // The folder in between was created on the way and must be just as private.
    EXPECT_EQ(fs::status(folder_ / "new").permissions(), fs::perms::owner_all);
}

TEST_F(AccountsTest, ADamagedDatabaseIsSetAside) {
    std::filesystem::create_directories(folder_ / "damaged");
    std::ofstream(folder_ / "damaged/backend.db") << std::string(4096, 'x');
    backend_ = std::make_shared<Backend>(BackendOptions{.dataFolder = folder_ / "damaged", .serverKey = kKey},
                                         clock_);
    services_ = NewServices();
    EXPECT_EQ(StatusOf(Server().GetAccount(SignIn("ann"))), 200);
    // The full size shows that the old file was kept whole under its new name, while the sign-in
    // above used a fresh database.
    EXPECT_EQ(std::filesystem::file_size(folder_ / "damaged/backend.db.damaged"), 4096);
}

TEST_F(AccountsTest, ASeedRepeatsARunAndNoSeedDoesNot) {
    const auto run = [&](std::optional<std::uint64_t> seed) {
        // No data folder is given, so a run takes nothing over from the one before. The clock
        // stands still as well, so two runs without a seed can differ only by chance.
        backend_ = std::make_shared<Backend>(
            BackendOptions{folder_ / "content", {}, kKey, Hosting::InProcess, seed}, clock_);
        services_ = NewServices();
        const Session session = SignIn("ann");
        return session.authToken + DumpJson(Call(session, Procedure::kFetchNewBattleConfig));
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
    EXPECT_NE(run({}), run({}));
}

}  // namespace
}  // namespace torvik::backend
