/*
 * Checks that saved data survives ordinary use, a killed process and damage. Storage gives each
 * test a folder of its own and one path in it, and the tests open SqlitePreferences there
 * repeatedly, so that a later store has to read from disk. The last test reopens DataFolder in the
 * same way.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "platform/desktop/storage/DataFolder.h"
#include "platform/desktop/storage/SqlitePreferences.h"
#include "tests/harness/TempFolder.h"

namespace torvik::desktop {
namespace {

namespace fs = std::filesystem;
using Value = Preferences::Value;

std::string Read(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class Storage : public testing::Test {
protected:
    harness::TempFolder folder;
    const fs::path file = folder.Path() / "store.db";
};

TEST_F(Storage, ValuesKeepTheirTypeAndBytesAndOnlyTheOwnerCanReadThem) {
    // The digits must not come back as a number, and the quoted key would break a statement pasted
    // together from text. The length 4 counts a, the zero byte and the two bytes of é; without it
    // the string would end at the zero.
    const std::map<std::string, Value> values{{"number", -7},
                                              {"digits", "42"},
                                              {"empty", ""},
                                              {"'; DROP TABLE preferences; --", std::string("a\0é", 4)}};
    {
        SqlitePreferences store(file);
        // Committed first, so that the delete has to remove a stored value and not just a pending
        // one.
        store.Set("gone", 1);
        store.Commit();
        store.Delete("gone");
        for (const auto& [key, value] : values) store.Set(key, value);
        store.Commit();
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
        }
    }
    const SqlitePreferences store(file);
    for (const auto& [key, value] : values) EXPECT_EQ(store.Get(key), value) << key;
    EXPECT_FALSE(store.Get("gone"));
}

TEST_F(Storage, WhatWasReadFollowsEveryChangeAndCommit) {
    SqlitePreferences store(file);
    EXPECT_FALSE(store.Get("coins"));
    store.Set("coins", 5);
    EXPECT_EQ(store.Get("coins"), Value(5));
    store.Commit();
    EXPECT_EQ(store.Get("coins"), Value(5));
    store.Delete("coins");
    store.Commit();
    EXPECT_FALSE(store.Get("coins"));
    store.Set("coins", "ten");
    store.Commit();
    EXPECT_EQ(store.Get("coins"), Value("ten"));
    EXPECT_EQ(SqlitePreferences(file).Get("coins"), Value("ten"));
}

TEST_F(Storage, AKillLeavesWholeCommitsOnly) {
    const auto playAndDie = [&] {
        SqlitePreferences store(file);
        store.Set("coins", 100);
        store.Commit();
        store.Set("coins", 50);
        store.Set("hints", 1);
        // SIGKILL lets no destructor or handler run, so the second batch stays uncommitted.
        // Finding 50 coins or a hint afterwards would mean that part of it was written.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    const SqlitePreferences store(file);
    EXPECT_EQ(store.Get("coins"), Value(100));
    EXPECT_FALSE(store.Get("hints"));
}

TEST_F(Storage, DamagedFilesAreSetAsideUntouchedAndNeverOverwritten) {
    {
        SqlitePreferences store(file);
        for (int i = 0; i < 500; ++i) store.Set(std::to_string(i), std::string(100, 'x'));
        store.Commit();
    }
    const std::string sound = Read(file);
    std::map<fs::path, std::string> setAside;
    // The damage is of three kinds: no database at all, a file cut in half, and a sound start with
    // 4096 bytes overwritten from offset 20480. The 500 values of 100 bytes make the file long
    // enough to contain that block.
    for (const std::string& damaged : {std::string(200, '?'), sound.substr(0, sound.size() / 2),
                                       std::string(sound).replace(5 * 4096, 4096, 4096, '\xFF')}) {
        std::ofstream(file) << damaged;
        const SqlitePreferences store(file);
        ASSERT_TRUE(store.SetAsideAs());
        EXPECT_FALSE(store.Get("1"));
        setAside[*store.SetAsideAs()] = damaged;
    }
    EXPECT_EQ(setAside.size(), 3U);
    for (const auto& [path, bytes] : setAside) EXPECT_TRUE(Read(path) == bytes) << path;
}

TEST_F(Storage, AFolderServesOneGameAtATimeAndKeepsItsOwnIdentity) {
    // Held in an optional so that the folder can be released midway and opened again.
    std::optional<DataFolder> first(std::in_place, folder.Path() / "a");
    const std::string identifier = first->DeviceIdentifier();
    EXPECT_THROW(DataFolder(folder.Path() / "a"), std::runtime_error);
    first.reset();
    EXPECT_EQ(DataFolder(folder.Path() / "a").DeviceIdentifier(), identifier);
    EXPECT_NE(DataFolder(folder.Path() / "b").DeviceIdentifier(), identifier);
}

}  // namespace
}  // namespace torvik::desktop
