// Whatever the game writes is its user's alone, also in a folder that others may read.
#include <filesystem>
#include <fstream>

#include "tests/harness/Veteran.h"

namespace torvik {
namespace {

namespace fs = std::filesystem;

TEST_F(VeteranTest, EverythingTheGameWritesIsItsOwnersAloneInAFolderOthersCanRead) {
    // As an earlier copy of the game left them.
    const fs::path logs = options.dataFolder / "logs";
    fs::create_directories(logs);
    std::ofstream(logs / "game.log") << "before\n";
    for (const fs::path& made : {options.dataFolder, logs, logs / "game.log"}) {
        fs::permissions(made, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    }

    StartInLobby();
    Step(2);
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(options.dataFolder)) {
        const fs::perms permissions = entry.status().permissions();
        if (entry.is_regular_file()) {
            ++files;
            EXPECT_EQ(permissions, fs::perms::owner_read | fs::perms::owner_write) << entry.path();
        } else if (entry.path() != logs) {
            EXPECT_EQ(permissions, fs::perms::owner_all) << entry.path();
        }
    }
    EXPECT_TRUE(fs::exists(options.dataFolder / "backend/backend.db-wal"));
    EXPECT_TRUE(fs::exists(options.dataFolder / "reports/analytics.jsonl"));
    EXPECT_TRUE(fs::exists(logs / "game.previous.log"));
    EXPECT_GT(files, 10U);
}

}  // namespace
}  // namespace torvik
